/*
 * Prompts for a single number and keeps it for the caller. Loading empties the stored value and
 * the box, OK stores the trimmed text and closes with accept(), and the caller then reads it
 * through TransmittalNum(). The event filter also serves the hover colours of the OK button.
 */
#include "transmittal/frmTransmittalNumEntry.h"

#include "platform/ui/gridmodel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmTransmittalNumEntry::frmTransmittalNumEntry(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    Label1 = ui::make<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Enter Transmittal #"));
    txtTransmittalNum = ui::make<QLineEdit>(this, QStringLiteral("txtTransmittalNum"));
    btnOK = ui::make<QPushButton>(this, QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnOK->setFlat(true);
    // Most Qt styles paint no background for a flat button at rest, so the fill is needed for the
    // Button colour from setHover to show.
    btnOK->setAutoFillBackground(true);
    btnOK->setAttribute(Qt::WA_Hover);
    btnOK->installEventFilter(this);
    auto *root = new QHBoxLayout(this);
    root->addWidget(Label1);
    root->addWidget(txtTransmittalNum, 1);
    root->addWidget(btnOK);
    setHover(false);
    connect(btnOK, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalNumEntry::btnOK_Click));
}

void frmTransmittalNumEntry::Form_Load()
{
    // The stored value is cleared along with the box, so a form loaded again and left without OK
    // gives an empty number, not the previous one.
    m_transmittalNum.clear();
    txtTransmittalNum->clear();
    txtTransmittalNum->setFocus();
}

void frmTransmittalNumEntry::btnOK_Click()
{
    m_transmittalNum = txtTransmittalNum->text().trimmed();
    accept();
}

// The flat button's look: the hover colours while the pointer is over it.
void frmTransmittalNumEntry::setHover(bool over)
{
    QPalette p = btnOK->palette();
    p.setColor(QPalette::Button, over ? ui::vbColor(16419433) : palette().color(QPalette::Window));
    p.setColor(QPalette::ButtonText, over ? ui::vbColor(255) : ui::vbColor(16761024));
    btnOK->setPalette(p);
}

bool frmTransmittalNumEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnOK && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        setHover(event->type() == QEvent::Enter);
    if (watched == txtTransmittalNum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK_Click();
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
