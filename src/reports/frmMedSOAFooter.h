#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <QString>
#include <QVariant>

class QPlainTextEdit;
class QPushButton;

// "Foot Notes": the footnote printed at the foot of a claim's statement of account. It
// reads the stored footnote when it opens and stores the text only on "OK", only when the
// clerk changed it and only while the stored footnote is still the one it read.
class frmMedSOAFooter final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMedSOAFooter(QWidget *parent = nullptr);

    QVariant IdNum() const { return m_idNum; }
    void setIdNum(const QVariant &idNum) { m_idNum = idNum.toString(); }
    // The footnote as last read or stored: what the statement prints.
    QVariant Footer() const;

    // Reads the stored footnote of the claim into Footer, and keeps it as what OK may write
    // over; a claim without a row gives empty text (never the footnote of the claim shown
    // before).
    void GetLastRemarks(const QString &idNum);

    // The database error that ended the dialog's last use, empty when none: the viewer
    // ends its load with its failure message then.
    QString lastError() const { return m_error; }

    QPlainTextEdit *txtFootNotes = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click();

    QString m_idNum;
    QString m_error;
    db::LoadedRows m_loaded; // the stored footnote as last read or stored
};
