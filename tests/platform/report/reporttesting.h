#pragma once

#include "platform/report/engine.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Connection;
}

namespace reporttesting {

QString fixture(const QString &name); // path of a definition in Reports/fixtures
std::shared_ptr<report::Report> open(const QString &name, db::Connection *cn = nullptr);

// The claims the banded list reads: tbRptClaims with `count` rows over transmittals of
// `perTransmittal` claims each, admitted in January 2010.
void createClaims(db::Connection &cn, int count, int perTransmittal);

// A word of a PDF page and where pdftotext found it, in points from the top-left corner.
struct Word
{
    int page;
    QString text;
    double x, y;
};
QList<Word> pdfWords(const QString &pdf); // empty when pdftotext is missing
bool havePdfToText();

} // namespace reporttesting
