/*
 * Builds the professional fee frame and keeps its amount label in step with the RUV label. The
 * members are null until build has run, so showRuv and the wiring done by the screens must come
 * after it.
 */
#include "computation/outpatient_shared/doctorPanel.h"

#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/twips.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace outpatient {

// Inner positions are fixed twips within the frame, and `height` sizes only the frame. The lowest
// control, the specialization strip, ends at 1380 + 480 = 1860, so a smaller height cuts it off.
void DoctorPanel::build(QWidget *body, int top, int height)
{
    frame = ui::make<QGroupBox>(body, QStringLiteral("Frame3"), QStringLiteral("&Doctor's Professional Fee"));
    frame->setGeometry(twipsRect(60, top, 7680, height));
    grid = ui::make<ui::GridEntry>(frame, QStringLiteral("geDoctor"));
    grid->setGeometry(twipsRect(120, 270, 7440, 1100));
    (new QLabel(QStringLiteral("RVS:"), frame))->setGeometry(twipsRect(120, 1470, 450, 285));
    rvs = ui::make<QLabel>(frame, QStringLiteral("lblRVS"));
    rvs->setGeometry(twipsRect(570, 1470, 1000, 285));
    rvs->setCursor(Qt::PointingHandCursor);
    (new QLabel(QStringLiteral("RUV:"), frame))->setGeometry(twipsRect(1620, 1470, 450, 285));
    ruv = ui::make<QLabel>(frame, QStringLiteral("lblRUV"));
    ruv->setGeometry(twipsRect(2070, 1470, 700, 285));
    amount = ui::make<QLabel>(frame, QStringLiteral("lblAmt"));
    amount->setGeometry(twipsRect(2800, 1470, 1500, 285));
    // labels() copies the three pointers as they are now, so this has to follow the creation of
    // all three labels.
    computation::offerRvsClearing(labels(), QEvent::MouseButtonRelease);
    specialization = ui::make<QFrame>(frame, QStringLiteral("fraDocSpec"));
    specialization->setGeometry(twipsRect(120, 1380, 4300, 480));
    specialization->setFrameShape(QFrame::Box);
    // The strip lies over the row of RVS, RUV and amount labels; a filled background keeps them
    // from showing through. It starts hidden, which leaves them readable.
    specialization->setAutoFillBackground(true);
    specializationText = ui::make<QLabel>(specialization, QStringLiteral("lblDocSpec"));
    specializationText->setGeometry(twipsRect(60, 30, 4180, 420));
    specialization->hide();
    rvsButton = ui::make<QPushButton>(frame, QStringLiteral("cmdRUV"), QStringLiteral("&RVS"));
    rvsButton->setGeometry(twipsRect(4800, 1440, 1300, 380));
    addButton = ui::make<QPushButton>(frame, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    addButton->setGeometry(twipsRect(6240, 1440, 1300, 380));
}

void DoctorPanel::showRuv(const QString &text)
{
    ruv->setText(text);
    // Worked out from the same text just shown, so both labels agree. An RUV of "0" stays visible
    // while its amount is cleared.
    const QString amountText = rvsAmountText(text);
    if (amountText.isEmpty())
        amount->clear();
    else
        amount->setText(amountText);
}

} // namespace outpatient
