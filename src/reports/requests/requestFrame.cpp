/*
 * Builds the window that the report request dialogs share and resets it for an opening. The
 * constructor lays out an empty body above a description group box; a derived dialog fills the
 * body, and the opener stores the request type and the description number through
 * setRequestProperty. loadFrame looks the description up by that number, so the properties must be
 * set before it runs. Key filtering is opt-in: a control is entered in one of two lists, and
 * eventFilter picks its rule by the list.
 */
#include "reports/requests/requestFrame.h"

#include "reports/requests/requestRules.h"

#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/ui/numberBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace reports::requests {

namespace {
// The title bar and border that the old heights include.
constexpr int FrameTwips = 405;
} // namespace

RequestDialog::RequestDialog(const QString &name, const QString &designCaption, int tallTwips, int shortTwips,
                             QWidget *parent)
    : ui::Form(parent), m_designCaption(designCaption), m_tall(tallTwips), m_short(shortTwips)
{
    setObjectName(name);
    setWindowTitle(designCaption);
    setEnterMovesFocus(false);
    auto *root = new QVBoxLayout(this);
    // The body goes into the root layout before the panel, so controls added to it later still sit
    // above the panel.
    m_body = new QVBoxLayout;
    root->addLayout(m_body);
    frmDescription = ui::make<QGroupBox>(this, QStringLiteral("frmDescription"), QStringLiteral("Report Name"));
    txtDescription = ui::make<QTextEdit>(frmDescription, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    auto *panel = new QVBoxLayout(frmDescription);
    panel->addWidget(txtDescription);
    root->addWidget(frmDescription);
    root->addStretch();
}

bool RequestDialog::setRequestProperty(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("ReportType"))
        setReportType(value);
    else if (name == QLatin1String("DescriptionType"))
        setDescriptionType(value.toInt());
    else
        return false;
    return true;
}

void RequestDialog::loadFrame()
{
    // Title, caption and text go back to their defaults first, since a dialog opened again still
    // holds those of the report before.
    setWindowTitle(m_designCaption);
    const bool show = app::hospital().isAllowShowReportDescription;
    frmDescription->setVisible(show);
    frmDescription->setTitle(QStringLiteral("Report Name"));
    txtDescription->clear();
    if (show) {
        const DescriptionParts parts =
            splitDescription(modTemp::GetReportDescription(QString::number(m_descriptionType)));
        if (!parts.caption.isEmpty())
            frmDescription->setTitle(parts.caption);
        txtDescription->setPlainText(parts.text);
    }
    // A tall height of 6405, for example, gives 6405 - 405 = 6000 twips to convert.
    const int height = ui::twipsToPixels((show ? m_tall : m_short) - FrameTwips);
    // resize cannot go below the minimum height, so an old minimum would keep the window tall when
    // the panel is hidden.
    setMinimumHeight(0);
    resize(width(), height);
}

QDateEdit *RequestDialog::makePicker(QWidget *parent, const QString &name, const QString &format)
{
    auto *d = ui::make<QDateEdit>(parent, name);
    d->setDisplayFormat(format);
    d->setCalendarPopup(true);
    return d;
}

void RequestDialog::startAtToday(QDateEdit *picker, bool limitToToday)
{
    const QDate today = QDate::currentDate();
    // The limit is set before the date, and the far date lifts a limit that an earlier call put on
    // the same picker.
    picker->setMaximumDate(limitToToday ? today : QDate(9999, 12, 31));
    picker->setDate(today);
}

void RequestDialog::fillMemberTypes(QComboBox *combo)
{
    combo->clear();
    const BenefitTypeList &types = BenefitTypes::instance().Types();
    // The list counts from 1 and the combo from 0: item 3 lands on row 2, which memberTypeCode
    // turns back into 3.
    for (int i = 1; i <= types.Count(); ++i)
        combo->addItem(types.Item(i).Description);
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

void RequestDialog::swallowTyping(QComboBox *combo)
{
    combo->installEventFilter(this);
    m_swallowing << combo;
}

void RequestDialog::digitsOnly(QLineEdit *box)
{
    box->installEventFilter(this);
    m_digitsOnly << box;
}

bool RequestDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Arrow keys carry no text and pass; Escape, Return and Enter do carry text, so they are
        // let through by name.
        if (m_swallowing.contains(watched) && !key->text().isEmpty() && key->key() != Qt::Key_Escape &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return true;
        if (m_digitsOnly.contains(watched)) {
            const QString t = key->text();
            const bool digit = t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
            // Backspace is tested first, so no later exception lets it through. "7" passes as a
            // digit, "a" is dropped, and a key that editingShortcut accepts passes.
            if (key->key() == Qt::Key_Backspace ||
                (!t.isEmpty() && !digit && !ui::editingShortcut(key) && key->key() != Qt::Key_Escape &&
                 key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
                return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace reports::requests
