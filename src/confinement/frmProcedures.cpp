/*
 * Shows the written and the ICD-coded procedures of one confinement in two read-only boxes. The
 * caller sets the confinement number with setIdNum before the form loads, since the load is the
 * one place that reads it and runs both queries.
 */
#include "confinement/frmProcedures.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmProcedures::frmProcedures(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmProcedures"));
    setWindowTitle(QStringLiteral("Procedures from Medical Records"));
    auto *root = new QVBoxLayout(this);
    // Builds one titled frame with its box and hands back the box for Form_Load to fill. Both
    // frames get stretch 1, so they share the height equally.
    const auto framed = [this, root](const QString &name, const QString &caption) {
        auto *frame = new QGroupBox(caption, this);
        auto *box = ui::make<QPlainTextEdit>(frame, name);
        box->setReadOnly(true);
        (new QVBoxLayout(frame))->addWidget(box);
        root->addWidget(frame, 1);
        return box;
    };
    txtWrittenProc = framed(QStringLiteral("txtWrittenProc"), QStringLiteral("&1. Procedres ( Written )"));
    txtICDProc = framed(QStringLiteral("txtICDProc"), QStringLiteral("&2. ICD"));
    cdmClose = ui::make<QPushButton>(this, QStringLiteral("cdmClose"), QStringLiteral("&Close"));
    root->addWidget(cdmClose, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(8000), ui::twipsToPixels(5500));
    // Enter does nothing here; the button and Escape close.
    setEnterMovesFocus(false);
    cdmClose->setAutoDefault(false);
    connect(cdmClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmProcedures::Form_Load()
{
    // Both boxes are emptied before the queries, so a failing query cannot leave another
    // confinement's text on the screen.
    txtWrittenProc->clear();
    txtICDProc->clear();
    try {
        db::Connection &cn = app::cn();
        // The written procedures come from the first row alone; without a row the box stays empty.
        const db::Recordset written = cn.Call(QStringLiteral("Medic_GetWrittenProcedure"), {m_idNum});
        if (written.rowCount() > 0)
            txtWrittenProc->setPlainText(db::Recordset::toText(written.value(0, QStringLiteral("Procedures"))));
        const db::Recordset coded = cn.Call(QStringLiteral("Medic_GetICDProcedure"), {m_idNum});
        QString text;
        // Each coded procedure takes a line of its own, in the order of the result. A description
        // that is blank after trimming adds no line, so three rows with one blank give two lines.
        for (int row = 0; row < coded.rowCount(); ++row) {
            const QString description =
                db::Recordset::toText(coded.value(row, QStringLiteral("Description"))).trimmed();
            if (!description.isEmpty())
                text += description + QStringLiteral("\r\n");
        }
        txtICDProc->setPlainText(text);
    } catch (const db::Error &e) {
        // The error goes on to the caller with the screen's name in front and the failed statement
        // kept.
        throw db::Error(QStringLiteral("frmProcedure.Load: ") + e.message(), e.statement());
    }
}
