#pragma once

#include "platform/report/error.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// The formula language of report definitions: literals ("text", 'text', 12.5, true,
// false), references ({?Parameter}, {@Formula}, {column}, and names such as PageNumber or
// a declared variable), & and + to join texts, arithmetic, comparisons (= <> < > <= >=),
// and, or, not, if ... then ... else, and declarations "BooleanVar Name := value" joined
// by ";". The value of a formula is the value of its last statement.
namespace report {

enum class RefKind { Parameter, Formula, Column, Name };

struct Reference
{
    RefKind kind;
    QString name;
};

// What references resolve to while a report renders.
class Scope
{
public:
    virtual ~Scope() = default;
    virtual QVariant parameter(const QString &name) = 0;
    virtual QVariant formula(const QString &name) = 0;
    virtual QVariant column(const QString &name) = 0;
    virtual QVariant name(const QString &name) = 0;
    virtual void assign(const QString &name, const QVariant &value) = 0;
};

class Expression
{
public:
    Expression() = default;
    // Throws Error naming the position of what could not be read.
    static Expression parse(const QString &text);

    bool isEmpty() const { return m_statements.empty(); }
    QString text() const { return m_text; }
    QVariant evaluate(Scope &scope) const;
    std::vector<Reference> references() const;
    // Names this formula declares (BooleanVar Name := ...).
    QStringList declarations() const;

    struct Node;

private:
    QString m_text;
    std::vector<std::shared_ptr<const Node>> m_statements;
};

// A value read as a condition: true, a non-zero number, "True"; Null and "" are false.
bool truthOf(const QVariant &value);
// A value as printed when no format mask is given.
QString plainText(const QVariant &value);

} // namespace report
