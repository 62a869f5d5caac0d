#include "reports/viewers/frmViewForm2.h"

#include "platform/report/crviewer.h"
#include "reports/viewers/form2report.h"

#include <QVBoxLayout>

frmViewForm2::frmViewForm2(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmViewForm2"));
    setWindowTitle(QStringLiteral("Form II Printing"));
    setEnterMovesFocus(false);
    CRViewer1 = ui::make<report::CRViewer>(this, QStringLiteral("CRViewer1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CRViewer1);
    resize(ui::twipsToPixels(12000), ui::twipsToPixels(9000));
    connect(CRViewer1, &report::CRViewer::PrintButtonClicked, this,
            [this](bool &UseDefault) { CRViewer1_PrintButtonClicked(UseDefault); });
}

void frmViewForm2::Form_Load()
{
    ui::BusyCursor busy;
    switch (m_form2Type) {
    case 1:
        setWindowTitle(QStringLiteral("PHIC Form 2 ( Old )"));
        break;
    case 2:
        setWindowTitle(QStringLiteral("Blank PHIC Form 2 ( Old )"));
        break;
    case 3:
        setWindowTitle(QStringLiteral("PHIC Form 2 ( New )"));
        break;
    case 4:
        setWindowTitle(QStringLiteral("Blank PHIC Form 2 ( New )"));
        break;
    default:
        setWindowTitle(QStringLiteral("Form II Printing"));
        break;
    }
    CRViewer1->setReportSource(reports::form2::report());
    CRViewer1->ViewReport();
}

void frmViewForm2::Form_Unload()
{
    CRViewer1->setReportSource(nullptr);
    reports::form2::release();
}

void frmViewForm2::CRViewer1_PrintButtonClicked(bool &UseDefault)
{
    Q_UNUSED(UseDefault);
}
