/*
 * Shows a patient's billed examinations in a modal, read-only grid. ShowForm picks the billing
 * table from the confinement number, loads the matching lines in one query, fills the grid by
 * column position and returns when the form closes.
 */
#include "platform/components/zelkra.h"

#include "platform/db/connection.h"
#include "platform/ui/form.h"
#include "platform/values/format.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ZelkraClasses {

clsZelkra &clsZelkra::instance()
{
    static clsZelkra zelkra;
    return zelkra;
}

} // namespace ZelkraClasses

namespace ResultsViewer {

// An examination's name comes from the item file, or from the revenue code when the item is not
// found there; the left join keeps such lines in the list.
void clsPatientResults::ShowForm()
{
    const QString id = mvarIDNum.trimmed();
    // A number ending in "B" or "b", such as "1234B", reads the out-patient bills; "1234" reads
    // the daily bills of admissions.
    const QString table = id.endsWith(QLatin1Char('B'), Qt::CaseInsensitive)
                              ? QStringLiteral("Billing.tbBillOPDailyOut")
                              : QStringLiteral("Billing.tbBillDailyBill");
    // Examinations are the bill lines of the X-ray, laboratory and others group.
    const db::Recordset r =
        m_cn.Open(QStringLiteral("SELECT b.TransDate, b.ItemID, COALESCE(i.Description, rc.ItemName) AS Description, "
                                 "b.Amount FROM %1 b "
                                 "JOIN Build_File.tbcoRevenueCode rc ON rc.RevenueID = b.RevenueID "
                                 "LEFT JOIN Build_File.tbcoBuildFileItem i ON i.ItemID = b.ItemID "
                                 "WHERE b.IDNum = ? AND rc.LGRP = '3' ORDER BY b.TransDate, b.BillID")
                      .arg(table),
                  QVariantList{id});

    // Lives on the stack and owns the widgets made below, so they go with it when the method ends.
    ui::Form form;
    form.setObjectName(QStringLiteral("frmPatientResults"));
    form.setWindowTitle(QStringLiteral("Examination Results"));
    auto *lblPatient =
        ui::make<QLabel>(&form, QStringLiteral("lblPatient"),
                         QStringLiteral("Confinement %1   Hospital No. %2").arg(id, mvarHospNum.trimmed()));
    // With no examinations the grid has zero rows and shows its headings alone.
    auto *grdResults = ui::make<QTableWidget>(&form, QStringLiteral("grdResults"), r.rowCount(), 4);
    grdResults->setHorizontalHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Code"), QStringLiteral("Examination"), QStringLiteral("Amount")});
    grdResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResults->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < r.rowCount(); ++i) {
        // Columns are read by their place in the SELECT, so its order must match the headings. A
        // missing date shows as a blank cell.
        const QDateTime when = db::toDateTime(r.value(i, 0));
        grdResults->setItem(
            i, 0, new QTableWidgetItem(when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy")) : QString()));
        // Code and description are plain text; the date and amount columns need formatting of
        // their own.
        for (int c = 1; c < 3; ++c)
            grdResults->setItem(i, c, new QTableWidgetItem(db::Recordset::toText(r.value(i, c))));
        // Amounts read as money: grouped and right-aligned.
        auto *amount =
            new QTableWidgetItem(values::formatMask(db::toDouble(r.value(i, 3)), QStringLiteral("#,##0.00")));
        // The flags replace the whole alignment, so vertical centring has to be given again along
        // with the right edge.
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdResults->setItem(i, 3, amount);
    }
    auto *cmdClose = ui::make<QPushButton>(&form, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    QObject::connect(cmdClose, &QPushButton::clicked, &form, &QDialog::reject);
    auto *root = new QVBoxLayout(&form);
    root->addWidget(lblPatient);
    root->addWidget(grdResults, 1);
    root->addWidget(cmdClose, 0, Qt::AlignRight);
    form.resize(560, 360);
    ui::showModal(form);
}

} // namespace ResultsViewer
