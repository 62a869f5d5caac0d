#include "reports/frmMedSOAFooter.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"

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

void frmMedSOAFooter::GetLastRemarks(const QString &idNum)
{
    const db::Recordset rs =
        app::cn().Open(QStringLiteral("SELECT SOAFooter FROM tbMedPatient WHERE IDNum = ?"), QVariantList{idNum});
    m_footer = rs.Eof() ? QString() : rs.text(QStringLiteral("SOAFooter"));
}

// Read when the dialog opens, not at each activation: coming back to it from another
// window keeps what the user typed.
void frmMedSOAFooter::Form_Load()
{
    m_error.clear();
    try {
        GetLastRemarks(m_idNum);
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        m_footer.clear();
        reject();
        return;
    }
    txtFootNotes->setPlainText(m_footer);
}

void frmMedSOAFooter::cmdOK_Click()
{
    const QString text = txtFootNotes->toPlainText();
    try {
        app::cn().Execute(QStringLiteral("UPDATE tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                          QVariantList{text, m_idNum});
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        reject();
        return;
    }
    m_footer = text;
    accept();
}
