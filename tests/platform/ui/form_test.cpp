/*
 * Checks how a screen built on ui::Form opens, closes, moves focus and reports errors, and how
 * captions, message boxes, modal screens and twips behave. The form tests share one sample screen,
 * which support::open shows and simulated keys or clicks then drive, its counters telling whether
 * the load and unload hooks ran. A MessageScript stands in for the user at message boxes and a
 * ModalScript at modal screens, so no test waits for a person. Both have to exist before the call
 * they answer.
 */
#include "platform/ui/form.h"

#include "platform/ui/msgbox.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace form_test {

// A small screen: two boxes and a button, counting its loads and unloads.
class frmSample final : public ui::Form
{
public:
    explicit frmSample(QWidget *parent = nullptr) : ui::Form(parent)
    {
        // The modal hand-off test expects this same string among the shown names.
        setObjectName(QStringLiteral("frmSample"));
        // Qt's default tab order follows the order of creation, so txtSecond comes after txtFirst.
        // The Enter test expects the focus to go that way.
        txtFirst = ui::make<QLineEdit>(this, QStringLiteral("txtFirst"));
        txtSecond = ui::make<QLineEdit>(this, QStringLiteral("txtSecond"));
        cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
        auto *root = new QVBoxLayout(this);
        root->addWidget(txtFirst);
        root->addWidget(txtSecond);
        root->addWidget(cmdOK);
        // The handler throws when the first box is empty, and an exception must not travel through
        // Qt's signal code. ui::slot wraps the call, and the error test expects a message box in
        // its place.
        connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmSample::cmdOK_Click));
    }
    int loads = 0;
    int unloads = 0;
    QLineEdit *txtFirst = nullptr;
    QLineEdit *txtSecond = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }

private:
    void cmdOK_Click()
    {
        if (txtFirst->text().isEmpty())
            throw std::runtime_error("First box is empty");
        accept();
    }
};

struct FormOnScreen : testing::Test
{
    void openActive()
    {
        support::open(form);
        form.activateWindow();
        // ASSERT_TRUE returns from this helper only, so after a failure the calling test still
        // runs on. The wait matters because a widget gets keyboard focus only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    frmSample form;
    support::MessageScript script;
};

// The form is a QDialog, where Enter would normally click an auto-default button such as cmdOK.
// Here it has to move the focus and leave the screen open.
TEST_F(FormOnScreen, enter_in_a_box_moves_to_the_next_field)
{
    openActive();
    form.txtFirst->setFocus();
    support::pressEnter(form.txtFirst);
    EXPECT_TRUE(form.txtSecond->hasFocus());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormOnScreen, escape_closes_the_screen_and_runs_its_unload)
{
    openActive();
    EXPECT_EQ(form.loads, 1);
    support::pressEscape(form.txtFirst);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.unloads, 1);
}

TEST_F(FormOnScreen, escape_is_ignored_when_the_screen_says_so)
{
    form.setEscapeCloses(false);
    openActive();
    support::pressEscape(form.txtFirst);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.unloads, 0);
}

// The same object is opened twice, so the load hook belongs to the opening and not to
// construction.
TEST_F(FormOnScreen, load_runs_each_time_the_screen_opens)
{
    support::open(form);
    form.close();
    support::open(form);
    EXPECT_EQ(form.loads, 2);
}

TEST_F(FormOnScreen, an_error_in_a_handler_is_shown_and_the_screen_stays)
{
    support::open(form);
    support::click(form.cmdOK);
    // Fatal on purpose: last() is read next and needs a recorded message.
    ASSERT_EQ(script.shownCount(), 1);
    EXPECT_EQ(script.last().text, QStringLiteral("First box is empty"));
    EXPECT_EQ(script.last().icon(), int(ui::Critical));
    EXPECT_TRUE(form.isVisible());
}

TEST(FitCaptions, a_placed_caption_too_wide_for_its_button_gets_a_smaller_font_and_a_fitting_one_keeps_its_own)
{
    QWidget screen;
    auto *narrow = new QCheckBox(QStringLiteral("&Late Submission"), &screen);
    auto *wide = new QPushButton(QStringLiteral("&Save"), &screen);
    auto *hopeless = new QRadioButton(QStringLiteral("A caption no font makes fit"), &screen);
    // At 20 pixels no font size can fit this caption, so the font must stay unchanged and not end
    // up partly shrunk.
    hopeless->setGeometry(0, 60, 20, 19);
    // Read from the check box but compared with the fonts of the other widgets too, so all of them
    // must start with the same font.
    const QFont original = narrow->font();
    // Four fifths of the wanted width, in whole pixels: a hint of 120 gives 96.
    narrow->setGeometry(0, 0, narrow->sizeHint().width() * 4 / 5, 19);
    wide->setGeometry(0, 30, wide->sizeHint().width() + 20, 29);
    QWidget managed;
    auto *inLayout = new QPushButton(QStringLiteral("A caption longer than its place"), &managed);
    (new QVBoxLayout(&managed))->addWidget(inLayout);
    inLayout->resize(20, 20);

    ui::fitCaptions(screen);
    ui::fitCaptions(managed);

    // pointSizeF is -1 for a font sized in pixels, so this comparison needs a default font sized
    // in points.
    EXPECT_LT(narrow->font().pointSizeF(), original.pointSizeF());
    EXPECT_LE(narrow->sizeHint().width(), narrow->width());
    EXPECT_EQ(wide->font(), original);
    EXPECT_EQ(hopeless->font(), original);
    EXPECT_EQ(inLayout->font(), original); // a layout gives it its room
}

// Message boxes --------------------------------------------------------------------------

TEST(MsgBox, records_text_style_and_title_and_names_the_application_when_untitled)
{
    support::MessageScript script;
    ui::msgBox(QStringLiteral("Access Denied"), ui::Information);
    // Buttons and icon travel in one combined value, which the record splits again into buttons()
    // and icon().
    ui::msgBox(QStringLiteral("Are you sure to delete?"), ui::YesNo | ui::Question, QStringLiteral("MESSAGE"));
    ASSERT_EQ(script.shownCount(), 2);
    EXPECT_EQ(script.shown().at(0).title, QStringLiteral("Solvanta"));
    EXPECT_EQ(script.shown().at(0).icon(), int(ui::Information));
    EXPECT_EQ(script.shown().at(1).title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(script.shown().at(1).buttons(), int(ui::YesNo));
    EXPECT_EQ(script.shown().at(1).icon(), int(ui::Question));
}

// A scripted answer serves one box. The first question takes the No, the second finds none left
// and gets Yes, and a box without a question gets OK.
TEST(MsgBox, answers_as_scripted_and_yes_to_an_unscripted_question)
{
    support::MessageScript script;
    script.answer(ui::Answer::No);
    EXPECT_EQ(ui::msgBox(QStringLiteral("Delete?"), ui::YesNo), ui::Answer::No);
    EXPECT_EQ(ui::msgBox(QStringLiteral("Delete?"), ui::YesNo), ui::Answer::Yes);
    EXPECT_EQ(ui::msgBox(QStringLiteral("Saved.")), ui::Answer::OK);
}

TEST(MsgBox, input_box_answers_the_scripted_text_and_records_the_prompt)
{
    support::MessageScript script;
    script.answerInput(QStringLiteral("OR-1001"));
    EXPECT_EQ(ui::inputBox(QStringLiteral("Enter OR number")), QStringLiteral("OR-1001"));
    EXPECT_EQ(script.prompts(), QStringList({"Enter OR number"}));
}

// Modal screens --------------------------------------------------------------------------

TEST(ShowModal, the_hand_off_works_the_loaded_screen_and_its_result_comes_back)
{
    support::ModalScript modal;
    support::MessageScript script;
    frmSample form;
    // Registered before showModal, which returns only once the screen has closed. The cast holds
    // because frmSample is the one screen shown here. Without the text in txtFirst, the click
    // would throw and never reach accept().
    modal.then([](QDialog &d) {
        auto &f = static_cast<frmSample &>(d);
        EXPECT_EQ(f.loads, 1);
        f.txtFirst->setText(QStringLiteral("ok"));
        f.cmdOK->click();
    });
    EXPECT_EQ(ui::showModal(form), int(QDialog::Accepted));
    EXPECT_EQ(modal.shownNames(), QStringList({"frmSample"}));
    EXPECT_FALSE(form.isVisible());
}

TEST(ShowModal, without_a_hand_off_the_screen_closes_as_cancelled)
{
    support::ModalScript modal;
    frmSample form;
    EXPECT_EQ(ui::showModal(form), int(QDialog::Rejected));
    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_EQ(form.unloads, 1);
}

// Pixels are rounded to the nearest: 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1.
TEST(Twips, convert_at_fifteen_to_the_pixel)
{
    EXPECT_EQ(ui::twipsToPixels(1500), 100);
    EXPECT_EQ(ui::twipsToPixels(1440), 96);
    EXPECT_EQ(ui::twipsToPixels(7), 0);
    EXPECT_EQ(ui::twipsToPixels(8), 1);
    EXPECT_EQ(ui::pixelsToTwips(16), 240);
}

} // namespace form_test
