/*
 * Gives the report checks their fixtures: opening definitions from the fixture folder, a claims
 * table with predictable contents, and the words of a PDF with their places. pdfWords runs
 * pdftotext into a temporary file and reads the words out of it with regular expressions.
 */
#include "reporttesting.h"

#include "platform/db/connection.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace reporttesting {

QString fixture(const QString &name)
{
    return QDir(QStringLiteral(SOLVANTA_REPORT_FIXTURES)).filePath(name);
}

std::shared_ptr<report::Report> open(const QString &name, db::Connection *cn)
{
    return report::ReportEngine(cn).OpenReport(fixture(name));
}

void createClaims(db::Connection &cn, int count, int perTransmittal)
{
    cn.Execute(QStringLiteral("CREATE TABLE tbRptClaims (TransmittalNo TEXT, IDNum TEXT, PatientName TEXT, "
                              "Amount NUMERIC(18,2), AdmDate TIMESTAMP)"));
    db::Transaction tx(cn);
    for (int i = 0; i < count; ++i) {
        // Row i is predictable: with 10 claims per transmittal, i = 10 gives T0002, 70000011,
        // PATIENT 11 and 1010.50, admitted on 11 January. The day starts over at 1 when i reaches
        // 28. perTransmittal must not be 0, as it divides.
        cn.Execute(QStringLiteral("INSERT INTO tbRptClaims (TransmittalNo, IDNum, PatientName, Amount, AdmDate) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   QVariantList{QStringLiteral("T%1").arg(i / perTransmittal + 1, 4, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(70000001 + i), QStringLiteral("PATIENT %1").arg(i + 1),
                                1000.50 + i, QDate(2010, 1, 1 + i % 28)});
    }
    tx.commit();
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QList<Word> pdfWords(const QString &pdf)
{
    QList<Word> out;
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html});
    // A failed or unfinished run gives the same empty list as a PDF without words, so callers
    // should check havePdfToText first.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return out;
    QFile f(html);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QString text = QString::fromUtf8(f.readAll());
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    int pageNo = 0;
    qsizetype pos = 0;
    const QStringList pages = text.split(page);
    for (const QString &chunk : pages) {
        // The piece before the first page tag is the head of the file, not a page. Pages without
        // words still count, which keeps the numbers right.
        if (pos++ == 0)
            continue;
        ++pageNo;
        for (auto it = word.globalMatch(chunk); it.hasNext();) {
            const auto m = it.next();
            out.push_back({pageNo, m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
    }
    return out;
}

} // namespace reporttesting
