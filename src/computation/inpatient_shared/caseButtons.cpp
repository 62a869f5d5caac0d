/*
 * Keeps the four case boxes acting as one choice and the days box holding digits. A tick arrives
 * as a toggled signal, the other boxes are unticked, and then the caller's handler runs, so code()
 * and band() agree by the time it reads them. Position in `boxes` carries the meaning: 0 is A and
 * 3 is D.
 */
#include "computation/inpatient_shared/caseButtons.h"

#include "platform/ui/form.h"
#include "platform/values/number.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace mr = moneyRules;

namespace inpatient {

QString CaseButtons::code() const
{
    const char *codes[] = {"O", "I", "C", "D"};
    // Counts down, so with A and C both ticked this gives "C" while band() gives A.
    for (int i = 3; i >= 0; --i)
        if (boxes[size_t(i)]->isChecked())
            return QString::fromLatin1(codes[i]);
    return {};
}

mr::CaseBand CaseButtons::band() const
{
    for (int i = 0; i < 4; ++i)
        if (boxes[size_t(i)]->isChecked())
            return mr::CaseBand(i + 1);
    return mr::CaseBand::None;
}

void CaseButtons::check(mr::CaseBand band) const
{
    const int i = band == mr::CaseBand::A ? 0 : band == mr::CaseBand::B ? 1 : band == mr::CaseBand::C ? 2 : 3;
    boxes[size_t(i)]->setChecked(true);
}

void CaseButtons::connectTicks(QObject *context, std::function<void()> clicked, bool quietly) const
{
    for (QRadioButton *box : boxes)
        QObject::connect(box, &QRadioButton::toggled, context, [all = boxes, box, clicked, quietly](bool on) {
            if (!on)
                return;
            ui::guard([&] {
                for (QRadioButton *other : all)
                    if (other != box) {
                        // A null blocker blocks nothing: the other box then sends toggled(false),
                        // which the test above drops in this handler.
                        const QSignalBlocker b(quietly ? other : nullptr);
                        other->setChecked(false);
                    }
                clicked();
            });
        });
}

void connectDaysBox(QObject *context, QLineEdit *days, QToolButton *up, QToolButton *down, int most)
{
    // textEdited comes from typing and not from setText, so writing the digits back does not run
    // this again.
    QObject::connect(days, &QLineEdit::textEdited, context, [days](const QString &text) {
        QString digits;
        for (const QChar c : text)
            if (c.isDigit())
                digits += c;
        if (digits != text)
            days->setText(digits);
    });
    QObject::connect(up, &QToolButton::clicked, context, [days, most] {
        const qint64 n = qint64(values::val(days->text()));
        // With `most` at 45, 44 becomes 45 and 45 stays.
        if (most == 0 || n < most)
            days->setText(QString::number(n + 1));
    });
    QObject::connect(down, &QToolButton::clicked, context, [days] {
        const qint64 n = qint64(values::val(days->text()));
        if (n >= 2)
            days->setText(QString::number(n - 1));
    });
}

} // namespace inpatient
