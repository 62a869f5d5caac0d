/*
 * Drives four case radios that may also all be off, and decides which amounts a change of case
 * brings into the grid. Qt's own exclusivity is switched off, so the handler connected by onTicked
 * is what keeps a single radio ticked; before it is connected, or while signals are blocked,
 * select clears nothing. build must come first, as the pointers start out null. The flags of
 * loadAmountsForCase belong to the caller and carry over between changes.
 */
#include "computation/outpatient_shared/caseType.h"

#include "app/clsSessionUser.h"
#include "platform/components/claiminfo.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QRadioButton>

namespace mr = moneyRules;

namespace outpatient {

void CaseTypeRadios::build(QWidget *frame)
{
    const char *names[] = {"optOrdinary", "optIntensive", "optCatastrophic", "optD"};
    const char *captions[] = {"A", "B", "C", "D"};
    int left = 150;
    for (size_t i = 0; i < m_radios.size(); ++i) {
        QRadioButton *o =
            ui::make<QRadioButton>(frame, QString::fromLatin1(names[i]), QString::fromLatin1(captions[i]));
        o->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(300), ui::twipsToPixels(530), ui::twipsToPixels(285));
        // With auto-exclusion on, Qt refuses to untick a group's ticked radio, so the frame could
        // not return to having no case.
        o->setAutoExclusive(false);
        m_radios[i] = o;
        left += 530;
    }
}

void CaseTypeRadios::onTicked(QObject *context, const std::function<void()> &ticked)
{
    // A value the program sets runs the handling, and only when it really changes: the toggled signal
    // carries exactly that.
    for (QRadioButton *o : m_radios)
        QObject::connect(o, &QRadioButton::toggled, context, [this, o, ticked](bool on) {
            // Clearing the other radios fires this handler again for one that was on; leaving here
            // keeps `ticked` to one run per tick.
            if (!on)
                return;
            ui::guard([&] {
                for (QRadioButton *other : m_radios)
                    if (other != o)
                        other->setChecked(false);
                ticked();
            });
        });
}

mr::CaseBand CaseTypeRadios::band() const
{
    const mr::CaseBand bands[] = {mr::CaseBand::A, mr::CaseBand::B, mr::CaseBand::C, mr::CaseBand::D};
    for (size_t i = 0; i < m_radios.size(); ++i)
        if (m_radios[i]->isChecked())
            return bands[i];
    return mr::CaseBand::None;
}

void CaseTypeRadios::select(mr::CaseBand band)
{
    QRadioButton *target = band == mr::CaseBand::A   ? m_radios[0]
                           : band == mr::CaseBand::B ? m_radios[1]
                           : band == mr::CaseBand::C ? m_radios[2]
                                                     : m_radios[3];
    target->setChecked(true); // its handler clears the other three
}

QString CaseTypeRadios::code() const
{
    // the highest ticked radio names the case
    const char *codes[] = {"O", "I", "C", "D"};
    // Scans from D down while band scans from A up; the two agree as long as one radio at most is
    // ticked. With A and C both on, this gives "C" and band gives A.
    for (int i = int(m_radios.size()) - 1; i >= 0; --i)
        if (m_radios[size_t(i)]->isChecked())
            return QString::fromLatin1(codes[i]);
    return {};
}

void CaseTypeRadios::selectCode(const QString &code)
{
    const char *codes[] = {"O", "I", "C", "D"};
    const mr::CaseBand bands[] = {mr::CaseBand::A, mr::CaseBand::B, mr::CaseBand::C, mr::CaseBand::D};
    for (size_t i = 0; i < 4; ++i)
        if (code == QLatin1String(codes[i])) {
            select(bands[i]);
            return;
        }
}

QString CaseTypeRadios::name() const
{
    // Indexed by the band's numeric value, so the order must follow the enum's, None first.
    static const char *names[] = {"", "Ordinary Case", "Intensive Case", "Catastrophic Case",
                                  "Super Catastrophic Case"};
    return QString::fromLatin1(names[int(band())]);
}

bool loadAmountsForCase(const CaseTypeChange &change, bool &firstChange, bool &storedFound,
                        const std::function<void()> &showStored, const std::function<void()> &computeFresh)
{
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.connected())
        claim.Connect(app::cn());
    if (!claim.Charges().Actual().Load(change.idNum)) {
        computeFresh();
        return true;
    }
    bool fresh = false;
    // The stored case is tested before the first-change flag, so ticking it leaves the flag set.
    // With "O" stored, ticking B first shows the stored amounts without a question and clears the
    // flag; ticking C next asks.
    if (change.caseCode == change.storedCase) {
        showStored();
    } else if (firstChange) {
        showStored();
        firstChange = false;
    } else if (ui::msgBox(QStringLiteral("Do you want to compute under ") + change.caseName, ui::YesNo,
                          QStringLiteral("REMARKS")) == ui::Answer::Yes) {
        computeFresh();
        fresh = true;
    } else {
        showStored();
    }
    // Set even when the user chose fresh amounts: it tells that a computation exists, not that it
    // is shown.
    storedFound = true;
    return fresh;
}

} // namespace outpatient
