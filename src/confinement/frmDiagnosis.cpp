/*
 * Shows the diagnoses of one confinement in four read-only boxes and keeps up to five entries of
 * three kinds for the opener. The opener sets the id first; Form_Load then empties everything,
 * fills the boxes and the codes from a stored procedure, and fills the history diagnoses from a
 * separate query.
 */
#include "confinement/frmDiagnosis.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnosis_impl {

// Qt parents own both widgets, the frame under the form and the box under the frame, so the
// returned pointer must not be deleted by the caller. The equal stretch shares the height among
// the boxes.
QPlainTextEdit *framedBox(QWidget *form, QVBoxLayout *root, const QString &name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, form);
    auto *box = ui::make<QPlainTextEdit>(frame, name);
    box->setReadOnly(true);
    (new QVBoxLayout(frame))->addWidget(box);
    root->addWidget(frame, 1);
    return box;
}

} // namespace diagnosis_impl

using namespace diagnosis_impl;

frmDiagnosis::frmDiagnosis(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDiagnosis"));
    setWindowTitle(QStringLiteral("Final Diagnosis from Medical Records"));
    auto *root = new QVBoxLayout(this);
    txtAdmDx = framedBox(this, root, QStringLiteral("txtAdmDx"), QStringLiteral("&1. Admission Diagnosis"));
    txtDiagnosis =
        framedBox(this, root, QStringLiteral("txtDiagnosis"), QStringLiteral("&2. Final Diagnosis ( Written )"));
    txtICD = framedBox(this, root, QStringLiteral("txtICD"), QStringLiteral("&3. ICD"));
    txtDescription = framedBox(this, root, QStringLiteral("txtDescription"), QStringLiteral("&4. Description"));
    cdmClose = ui::make<QPushButton>(this, QStringLiteral("cdmClose"), QStringLiteral("&Close"));
    root->addWidget(cdmClose, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(8000), ui::twipsToPixels(7500));
    connect(cdmClose, &QPushButton::clicked, this, ui::slot(this, &frmDiagnosis::cdmClose_Click));
}

void frmDiagnosis::Form_Load()
{
    // Emptied first, so that a confinement without rows cannot hand back the values of an earlier
    // load.
    m_icd.fill(QString());
    m_icdDesc.fill(QString());
    m_diag.fill(QString());
    for (QPlainTextEdit *box : {txtAdmDx, txtDiagnosis, txtICD, txtDescription})
        box->clear();
    try {
        db::Connection &cn = app::cn();
        const db::Recordset rs = cn.Call(QStringLiteral("Medic_GetDiagnosisNew"), {m_idNum.trimmed()});
        if (rs.rowCount() > 0) {
            // The two written diagnoses are taken from the first row alone; the coded lines below
            // come from every row.
            txtAdmDx->setPlainText(db::Recordset::toText(rs.value(0, QStringLiteral("AdmDiagnosis"))));
            txtDiagnosis->setPlainText(db::Recordset::toText(rs.value(0, QStringLiteral("FinalDiagnosis"))));
            QString icd, description;
            // Both texts gain one line break per row even when a value is blank, which keeps a
            // code and its description at the same height in their boxes.
            for (int row = 0; row < rs.rowCount(); ++row) {
                const QString desc = db::Recordset::toText(rs.value(row, QStringLiteral("ICDDescription"))).trimmed();
                icd += db::Recordset::toText(rs.value(row, QStringLiteral("ICDDiagnosis"))).trimmed() +
                       QStringLiteral("\r\n");
                description += desc + QStringLiteral("\r\n");
                // Seven rows give seven lines in the boxes, but only rows 0 to 4 are kept, read
                // back as ICD(1) to ICD(5).
                if (row < 5) {
                    m_icd[size_t(row)] = db::Recordset::toText(rs.value(row, QStringLiteral("ICDCode"))).trimmed();
                    m_icdDesc[size_t(row)] = desc;
                }
            }
            txtICD->setPlainText(icd);
            txtDescription->setPlainText(description);
        }
        const db::Recordset history =
            cn.Open(QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
                    QVariantList{m_idNum.trimmed()});
        // Filled even when the procedure above returned no rows.
        for (int row = 0; row < history.rowCount() && row < 5; ++row)
            m_diag[size_t(row)] = db::Recordset::toText(history.value(row, 0)).trimmed();
    } catch (const db::Error &e) {
        // Adds the place of failure to the message and passes the failed statement on unchanged.
        throw db::Error(QStringLiteral("frmDiagnosis.Form_Load: ") + e.message(), e.statement());
    }
}

void frmDiagnosis::cdmClose_Click()
{
    close();
}
