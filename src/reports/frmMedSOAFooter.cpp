#include "reports/frmMedSOAFooter.h"

#include "reports/reportQueries.h"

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

void frmMedSOAFooter::GetLastRemarks(const QString &idNum)
{
    // what OK may write over: the footnote as this dialog read it
    reportQueries::recordFootnote(m_loaded, app::cn(), idNum);
}

QVariant frmMedSOAFooter::Footer() const
{
    return reportQueries::recordedFootnote(m_loaded, m_idNum);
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
        m_loaded.clear();
        reject();
        return;
    }
    txtFootNotes->setPlainText(Footer().toString());
}

// A footnote left as it was loaded writes nothing: the statement prints the footnote as stored now.
// A changed one is written only while the stored footnote is still the one the dialog loaded;
// otherwise the clerk is told, the box shows the stored footnote and the dialog stays open.
void frmMedSOAFooter::cmdOK_Click()
{
    const QString text = txtFootNotes->toPlainText();
    try {
        if (text == Footer().toString()) {
            GetLastRemarks(m_idNum);
        } else if (!reportQueries::saveFootnote(app::cn(), m_loaded, m_idNum, text)) {
            ui::msgBox(db::staleSaveText(QStringLiteral("The statement's footnote")), ui::Exclamation | ui::OKOnly);
            GetLastRemarks(m_idNum);
            txtFootNotes->setPlainText(Footer().toString());
            return;
        }
    } catch (const std::exception &e) {
        m_error = db::deskText(e);
        reject();
        return;
    }
    accept();
}
