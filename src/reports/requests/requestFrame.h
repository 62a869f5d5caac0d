#pragma once

#include "platform/ui/form.h"

#include <QVariant>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class QVBoxLayout;

namespace reports::requests {

// The frame every report request dialog shares: the request properties the opener sets
// (they keep their values from one opening to the next, while the controls start afresh
// each time), the description panel below the other controls, the date pickers at today,
// the membership-type list, the key filters, Escape to close and Enter that never moves on.
class RequestDialog : public ui::Form
{
    Q_OBJECT
public:
    // The request type: a whole number on most dialogs, a text on a few.
    QVariant ReportType() const { return m_reportType; }
    void setReportType(const QVariant &value) { m_reportType = value; }
    int DescriptionType() const { return m_descriptionType; }
    void setDescriptionType(int value) { m_descriptionType = value; }

    // Sets a request property by its name; false for a name the dialog does not have.
    virtual bool setRequestProperty(const QString &name, const QVariant &value);

    QGroupBox *frmDescription = nullptr;
    QTextEdit *txtDescription = nullptr;

protected:
    // Heights in twips with and without the description panel.
    RequestDialog(const QString &name, const QString &designCaption, int tallTwips, int shortTwips, QWidget *parent);

    // Where the dialog puts its own controls; the panel stays below them.
    QVBoxLayout *body() const { return m_body; }

    // Height and description panel, as the setting says. Called first by Form_Load.
    void loadFrame();
    int requestTypeNumber() const { return m_reportType.toInt(); }

    // A date picker at today; limited to today when the dialog says so.
    static void startAtToday(QDateEdit *picker, bool limitToToday);
    static QDateEdit *makePicker(QWidget *parent, const QString &name,
                                 const QString &format = QStringLiteral("MM/dd/yyyy"));
    // The membership types in list order, the first chosen.
    static void fillMemberTypes(QComboBox *combo);
    // The combo takes no typed character; the user chooses with the mouse or the arrow keys.
    void swallowTyping(QComboBox *combo);
    // The box keeps digits only; every other key that types, Backspace too, is discarded.
    void digitsOnly(QLineEdit *box);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_designCaption;
    int m_tall;
    int m_short;
    QVariant m_reportType = 0;
    int m_descriptionType = 0;
    QVBoxLayout *m_body = nullptr;
    QList<QObject *> m_swallowing;
    QList<QObject *> m_digitsOnly;
};

} // namespace reports::requests
