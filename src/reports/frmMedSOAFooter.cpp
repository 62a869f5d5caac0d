#include "reports/frmMedSOAFooter.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/msgbox.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMedSOAFooter::frmMedSOAFooter(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMedSOAFooter"));
    setWindowTitle(QStringLiteral("Foot Notes"));
    setEnterMovesFocus(false); // Enter starts a new line of the footnote
    auto *frame = new QGroupBox(this);
    txtFootNotes = ui::make<QPlainTextEdit>(frame, QStringLiteral("txtFootNotes"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(txtFootNotes);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame, 1);
    root->addWidget(cmdOK, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(6600), ui::twipsToPixels(3600));
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmMedSOAFooter::cmdOK_Click));
}

namespace {

// The claim's footnote, the one column OK writes back.
const db::RowShape &footnote()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("SOAFooter"), db::Compare::Text}}};
    return shape;
}

} // namespace

void frmMedSOAFooter::GetLastRemarks(const QString &idNum)
{
    const db::Recordset rs =
        app::cn().Open(QStringLiteral("SELECT SOAFooter FROM tbMedPatient WHERE IDNum = ?"), QVariantList{idNum});
    m_footer = rs.Eof() ? QString() : rs.text(QStringLiteral("SOAFooter"));
    // what OK may write over: the footnote as this dialog read it
    m_loaded.clear();
    if (rs.Eof())
        m_loaded.recordAbsent(footnote(), {idNum});
    else
        m_loaded.record(footnote(), {idNum}, {rs.Fields(QStringLiteral("SOAFooter"))});
}

// Read when the dialog opens, not at each activation: coming back to it from another
// window keeps what the user typed.
void frmMedSOAFooter::Form_Load()
{
    m_error.clear();
    try {
        GetLastRemarks(m_idNum);
    } catch (const std::exception &e) {
        m_error = db::deskText(e);
        m_footer.clear();
        reject();
        return;
    }
    txtFootNotes->setPlainText(m_footer);
}

// A footnote left as it was loaded writes nothing: the statement prints the footnote as stored now.
// A changed one is written only while the stored footnote is still the one the dialog loaded;
// otherwise the clerk is told, the box shows the stored footnote and the dialog stays open.
void frmMedSOAFooter::cmdOK_Click()
{
    const QString text = txtFootNotes->toPlainText();
    bool stale = false;
    try {
        if (text == m_footer) {
            GetLastRemarks(m_idNum);
        } else {
            db::Connection &cn = app::cn();
            db::Transaction tx(cn);
            stale = !m_loaded.moved(cn).empty();
            if (!stale) {
                cn.Execute(QStringLiteral("UPDATE tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                           QVariantList{text, m_idNum});
                // the record takes what was written only once it is committed
                db::LoadedRows written = m_loaded;
                written.readAgain(cn);
                tx.commit();
                m_loaded = std::move(written);
                m_footer = text;
            }
        }
        if (stale) {
            ui::msgBox(db::staleSaveText(QStringLiteral("The statement's footnote")), ui::Exclamation | ui::OKOnly);
            GetLastRemarks(m_idNum);
            txtFootNotes->setPlainText(m_footer);
            return;
        }
    } catch (const std::exception &e) {
        m_error = db::deskText(e);
        reject();
        return;
    }
    accept();
}
