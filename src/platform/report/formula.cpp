/*
 * Turns formula text into a tree of nodes and computes its value. Expression::parse runs the
 * Parser, a recursive descent reader that holds one token at a time, and keeps one tree per
 * statement. Expression::evaluate walks those trees in order and asks the Scope for each
 * parameter, formula, column or name it meets, so the trees hold no report data and can be
 * evaluated again. references() and declarations() read the same trees without evaluating them.
 * truthOf and plainText set the conversion rules that the operators and functions share.
 */
#include "platform/report/formula.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace report {

// The meaning of args depends on kind: If holds the condition, the "then" branch and perhaps an
// "else" branch; Binary holds left and right; Unary and Assign hold one operand; Call holds its
// arguments in order. Literal and Ref have none.
struct Expression::Node
{
    enum Kind { Literal, Ref, Unary, Binary, If, Assign, Call } kind = Literal;
    QVariant value; // Literal
    Reference ref{RefKind::Name, {}};
    QString op;   // Unary, Binary, Call (function name)
    QString name; // Assign
    std::vector<std::shared_ptr<const Node>> args;
};

namespace formula_impl {

using NodeP = std::shared_ptr<const Expression::Node>;
using Node = Expression::Node;

// A new Token is an End token, which is how advance() reports the end of the text. pos is the
// zero-based start of the token and serves the error messages.
struct Token
{
    enum Kind { End, Number, String, Ref, Ident, Op } kind = End;
    QString text;
    double number = 0;
    RefKind ref = RefKind::Name;
    int pos = 0;
};

class Parser
{
public:
    // Reading the first token here means that m_tok is always the next token to be used. Text that
    // starts with a bad character therefore already throws from the constructor.
    explicit Parser(const QString &text) : m_text(text) { advance(); }

    // Empty statements between semicolons are skipped, and empty text gives an empty list. After a
    // statement only ";" or the end may follow, so "a b" fails at b.
    std::vector<NodeP> program()
    {
        std::vector<NodeP> out;
        while (m_tok.kind != Token::End) {
            if (isOp(";")) {
                advance();
                continue;
            }
            out.push_back(statement());
            if (m_tok.kind != Token::End && !isOp(";"))
                fail(QStringLiteral("\"%1\" is not expected here").arg(m_tok.text));
        }
        return out;
    }

private:
    // advance() sets m_tok.pos before it reads a token, so an error inside a token points at its
    // start. For "1 + $" the bad character has index 4 and is reported at position 5.
    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("Formula \"%1\": %2 (at position %3).").arg(m_text, what).arg(m_tok.pos + 1));
    }

    bool isOp(const char *op) const { return m_tok.kind == Token::Op && m_tok.text == QLatin1String(op); }
    // Keywords match in any case, and only as identifiers: a quoted "then" is a String token and
    // never ends a condition.
    bool isWord(const char *w) const
    {
        return m_tok.kind == Token::Ident && m_tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }

    // Replaces m_tok with the next token and leaves m_pos just past it. Each branch must move
    // m_pos forward, or the parser would read the same token forever.
    void advance()
    {
        const int n = int(m_text.size());
        while (m_pos < n && m_text.at(m_pos).isSpace())
            ++m_pos;
        m_tok = Token();
        m_tok.pos = m_pos;
        if (m_pos >= n)
            return;
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('{')) {
            const int close = int(m_text.indexOf(QLatin1Char('}'), m_pos));
            if (close < 0)
                fail(QStringLiteral("a reference lacks its closing \"}\""));
            QString inner = m_text.mid(m_pos + 1, close - m_pos - 1);
            m_pos = close + 1;
            m_tok.kind = Token::Ref;
            // The first character picks the kind: {?From} is the parameter From, {Claim.Total} is
            // the column Claim.Total, and {@Sum} is a formula whose name keeps its braces and
            // sign, "{@Sum}". Scope::formula receives that full form.
            if (inner.startsWith(QLatin1Char('?'))) {
                m_tok.ref = RefKind::Parameter;
                inner = inner.mid(1);
            } else if (inner.startsWith(QLatin1Char('@'))) {
                m_tok.ref = RefKind::Formula;
                inner = QStringLiteral("{%1}").arg(inner);
            } else {
                m_tok.ref = RefKind::Column;
            }
            if (inner.trimmed().isEmpty())
                fail(QStringLiteral("an empty reference"));
            m_tok.text = inner;
            return;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString s;
            int i = m_pos + 1;
            for (;;) {
                if (i >= n)
                    fail(QStringLiteral("a text lacks its closing quote"));
                if (m_text.at(i) == c) {
                    // Within single quotes 'It''s' reads as It's. The other kind of quote needs no
                    // doubling, since only the opening character c ends the text.
                    if (i + 1 < n && m_text.at(i + 1) == c) { // doubled quote
                        s += c;
                        i += 2;
                        continue;
                    }
                    break;
                }
                s += m_text.at(i++);
            }
            m_pos = i + 1;
            m_tok.kind = Token::String;
            m_tok.text = s;
            return;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && m_pos + 1 < n && m_text.at(m_pos + 1).isDigit())) {
            int i = m_pos;
            // Digits and points are taken greedily, so "1.2.3" is one token that fails as a number
            // instead of splitting into two. A leading minus is not part of the number; unary()
            // handles it.
            while (i < n && (m_text.at(i).isDigit() || m_text.at(i) == QLatin1Char('.')))
                ++i;
            m_tok.kind = Token::Number;
            m_tok.text = m_text.mid(m_pos, i - m_pos);
            bool ok = false;
            m_tok.number = m_tok.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("\"%1\" is not a number").arg(m_tok.text));
            m_pos = i;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            int i = m_pos;
            while (i < n && (m_text.at(i).isLetterOrNumber() || m_text.at(i) == QLatin1Char('_')))
                ++i;
            m_tok.kind = Token::Ident;
            m_tok.text = m_text.mid(m_pos, i - m_pos);
            m_pos = i;
            return;
        }
        // These are tried before the single characters; otherwise "<=" would be read as "<"
        // followed by "=".
        static const char *const twoChar[] = {":=", "<>", "<=", ">="};
        for (const char *op : twoChar) {
            if (m_text.mid(m_pos, 2) == QLatin1String(op)) {
                m_tok.kind = Token::Op;
                m_tok.text = QLatin1String(op);
                m_pos += 2;
                return;
            }
        }
        if (QStringLiteral("&+-*/=<>();,").contains(c)) {
            m_tok.kind = Token::Op;
            m_tok.text = c;
            ++m_pos;
            return;
        }
        fail(QStringLiteral("the character \"%1\" is not expected").arg(c));
    }

    // Scope words and type words are treated alike: statement() skips any run of them and records
    // none, so a declared type does not convert or restrict the value.
    static bool isTypeWord(const QString &w)
    {
        static const QStringList words = {QStringLiteral("booleanvar"),  QStringLiteral("stringvar"),
                                          QStringLiteral("numbervar"),   QStringLiteral("datevar"),
                                          QStringLiteral("currencyvar"), QStringLiteral("local"),
                                          QStringLiteral("global"),      QStringLiteral("shared")};
        return words.contains(w.toLower());
    }

    // Assignments are recognised only here, at the start of a statement, and not inside an
    // expression. "Local NumberVar n := 5" skips two words and gives an Assign node named n over
    // the literal 5; a declaration without a value is an error.
    NodeP statement()
    {
        bool declared = false;
        while (m_tok.kind == Token::Ident && isTypeWord(m_tok.text)) {
            declared = true;
            advance();
        }
        if (declared) {
            if (m_tok.kind != Token::Ident)
                fail(QStringLiteral("a variable name is expected"));
            const QString name = m_tok.text;
            advance();
            if (!isOp(":="))
                fail(QStringLiteral("\":=\" is expected after %1").arg(name));
            advance();
            auto node = std::make_shared<Node>();
            node->kind = Node::Assign;
            node->name = name;
            node->args.push_back(expression());
            skipAsType();
            return node;
        }
        if (m_tok.kind == Token::Ident) {
            // "Name := value" without a type word assigns an existing variable.
            const int save = m_pos;
            const Token tok = m_tok;
            advance();
            if (isOp(":=")) {
                advance();
                auto node = std::make_shared<Node>();
                node->kind = Node::Assign;
                node->name = tok.text;
                node->args.push_back(expression());
                skipAsType();
                return node;
            }
            // Both must go back together. With only m_tok restored the token after the name would
            // be lost; with only m_pos restored it would be read twice and the name dropped.
            m_pos = save;
            m_tok = tok;
        }
        NodeP e = expression();
        skipAsType();
        return e;
    }

    // The type after "as" is read and dropped, so the value is not converted. Only statement()
    // calls this, which means "as" is accepted at the end of a statement but not within
    // parentheses.
    void skipAsType()
    {
        if (isWord("as")) {
            advance();
            if (m_tok.kind != Token::Ident)
                fail(QStringLiteral("a type name is expected after \"as\""));
            advance();
        }
    }

    // Both branches are whole expressions, so in "if a then 1 else 2 + 3" the "else" branch is 5.
    // In nested conditions an "else" belongs to the nearest "if", because the inner call sees it
    // first.
    NodeP expression()
    {
        if (isWord("if")) {
            advance();
            auto node = std::make_shared<Node>();
            node->kind = Node::If;
            node->args.push_back(expression());
            if (!isWord("then"))
                fail(QStringLiteral("\"then\" is expected"));
            advance();
            node->args.push_back(expression());
            if (isWord("else")) {
                advance();
                node->args.push_back(expression());
            }
            return node;
        }
        return binaryLevel(0);
    }

    // Levels, loosest first: or, and, comparison, &, + -, * /.
    NodeP binaryLevel(int level)
    {
        // Level 6 lies past the tightest binary operator, so the descent ends in a single operand.
        if (level == 6)
            return unary();
        NodeP left = binaryLevel(level + 1);
        // The right side is read one level tighter and the result becomes the new left side, which
        // groups equal operators from the left: "10 - 4 - 3" is (10 - 4) - 3 = 3. In "1 + 2 * 3"
        // the right side of "+" is read at level 5 and takes 2 * 3 whole, giving 7.
        for (;;) {
            QString op;
            if (level == 0 && isWord("or"))
                op = QStringLiteral("or");
            else if (level == 1 && isWord("and"))
                op = QStringLiteral("and");
            else if (level == 2 && m_tok.kind == Token::Op &&
                     QStringList{"=", "<>", "<", ">", "<=", ">="}.contains(m_tok.text))
                op = m_tok.text;
            else if (level == 3 && isOp("&"))
                op = QStringLiteral("&");
            else if (level == 4 && (isOp("+") || isOp("-")))
                op = m_tok.text;
            else if (level == 5 && (isOp("*") || isOp("/")))
                op = m_tok.text;
            if (op.isEmpty())
                return left;
            advance();
            auto node = std::make_shared<Node>();
            node->kind = Node::Binary;
            node->op = op;
            node->args = {left, binaryLevel(level + 1)};
            left = node;
            // A second comparison is left unread, so "1 < 2 < 3" ends in an error at the second
            // "<".
            if (level == 2) // comparisons do not chain
                return left;
        }
    }

    NodeP unary()
    {
        if (isWord("not") || isOp("-")) {
            const QString op = m_tok.text.toLower();
            advance();
            auto node = std::make_shared<Node>();
            node->kind = Node::Unary;
            node->op = op;
            // "not" takes a whole comparison but stops before "and": "not a = b and c" means (not
            // (a = b)) and c. A minus takes only the next operand, so "-2 * 3" is (-2) * 3.
            node->args.push_back(op == QLatin1String("not") ? binaryLevel(2) : unary());
            return node;
        }
        return primary();
    }

    NodeP primary()
    {
        // A new node is a Literal, so the number, text, true and false cases only fill in its
        // value.
        auto node = std::make_shared<Node>();
        switch (m_tok.kind) {
        case Token::Number:
            node->value = m_tok.number;
            advance();
            return node;
        case Token::String:
            node->value = m_tok.text;
            advance();
            return node;
        case Token::Ref:
            node->kind = Node::Ref;
            node->ref = Reference{m_tok.ref, m_tok.text};
            advance();
            return node;
        case Token::Ident: {
            const QString word = m_tok.text;
            advance();
            if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
                node->value = true;
                return node;
            }
            if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                node->value = false;
                return node;
            }
            if (isOp("(")) {
                advance();
                node->kind = Node::Call;
                node->op = word.toLower();
                // An unknown function is refused while parsing, before any data is read; the
                // number of arguments is not checked. A function added to this list also needs its
                // own branch in evaluate(), as one without a branch is treated there as totext.
                static const QStringList functions = {
                    QStringLiteral("totext"),        QStringLiteral("trim"),
                    QStringLiteral("uppercase"),     QStringLiteral("isnull"),
                    // one value of a field given several (AddValue)
                    QStringLiteral("firstvalue"),    QStringLiteral("lastvalue"),
                    QStringLiteral("valueat"),       QStringLiteral("valuecount"),
                    QStringLiteral("anytrue"),       QStringLiteral("joinvalues"),
                    QStringLiteral("valuestartingwith"), QStringLiteral("valuenotstartingwith")};
                if (!functions.contains(node->op))
                    fail(QStringLiteral("there is no function %1").arg(word));
                if (!isOp(")")) {
                    node->args.push_back(expression());
                    while (isOp(",")) {
                        advance();
                        node->args.push_back(expression());
                    }
                }
                if (!isOp(")"))
                    fail(QStringLiteral("\")\" is expected"));
                advance();
                return node;
            }
            // A word without parentheses is a plain name, which the Scope resolves during
            // evaluation; the parser does not check that it exists.
            node->kind = Node::Ref;
            node->ref = Reference{RefKind::Name, word};
            return node;
        }
        case Token::Op:
            if (isOp("(")) {
                advance();
                // Parentheses leave no node of their own; the shape of the tree keeps the
                // grouping.
                NodeP inner = expression();
                if (!isOp(")"))
                    fail(QStringLiteral("\")\" is expected"));
                advance();
                return inner;
            }
            fail(QStringLiteral("\"%1\" is not expected here").arg(m_tok.text));
        case Token::End:
            fail(QStringLiteral("the formula ends too early"));
        }
        fail(QStringLiteral("unreadable"));
    }

    QString m_text;
    // Index of the first character not yet read, just past m_tok.
    int m_pos = 0;
    Token m_tok;
};

// Judges by stored type, not by content: the text "5" is not a number here, and neither is a Bool.
// The choice between adding and joining in "+" rests on this.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Lets a field given several values stand where one is needed. An empty list gives an invalid
// value, which then counts as null.
QVariant first(const QVariant &v)
{
    if (v.typeId() == QMetaType::QVariantList) {
        const QVariantList l = v.toList();
        return l.isEmpty() ? QVariant() : l.first();
    }
    return v;
}

// Only the sign of the result has meaning. The tests run from the strictest pair to the loosest:
// two numbers, then a Bool on either side, then two dates, and anything else by its printed text.
// So true equals "Yes", the number 5 equals the text "5", and null equals an empty text but not 0,
// which prints as "0".
int compare(const QVariant &a0, const QVariant &b0)
{
    const QVariant a = first(a0), b = first(b0);
    if (isNumber(a) && isNumber(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool) {
        const bool x = truthOf(a), y = truthOf(b);
        return int(x) - int(y);
    }
    if (isDate(a) && isDate(b)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return plainText(a).compare(plainText(b));
}

// Computes one node by first computing the operands it needs. Errors leave as exceptions, and
// assignments already handed to the scope are not undone.
QVariant evaluate(const Node &n, Scope &scope)
{
    switch (n.kind) {
    case Node::Literal:
        return n.value;
    case Node::Ref:
        switch (n.ref.kind) {
        case RefKind::Parameter:
            return scope.parameter(n.ref.name);
        case RefKind::Formula:
            return scope.formula(n.ref.name);
        case RefKind::Column:
            return scope.column(n.ref.name);
        case RefKind::Name:
            return scope.name(n.ref.name);
        }
        return {};
    case Node::Assign: {
        const QVariant v = evaluate(*n.args.at(0), scope);
        // The value goes to the scope and is also returned, so a formula that ends in an
        // assignment yields the assigned value.
        scope.assign(n.name, v);
        return v;
    }
    case Node::If:
        // Only the chosen branch is evaluated, so "if d = 0 then 0 else n / d" does not divide
        // when d is 0. A false condition without "else" gives an invalid value.
        if (truthOf(evaluate(*n.args.at(0), scope)))
            return evaluate(*n.args.at(1), scope);
        return n.args.size() > 2 ? evaluate(*n.args.at(2), scope) : QVariant();
    case Node::Unary: {
        const QVariant v = first(evaluate(*n.args.at(0), scope));
        if (n.op == QLatin1String("not"))
            return !truthOf(v);
        return -v.toDouble();
    }
    case Node::Call: {
        QVariantList a;
        for (const auto &arg : n.args)
            a.push_back(evaluate(*arg, scope));
        const QVariant all = a.isEmpty() ? QVariant() : a.first();
        // The list functions below see one shape: a list stays as it is, a single value becomes a
        // list of one and null becomes an empty list. valuecount thus gives 0 for null and 1 for a
        // single value; nulls inside a list still count.
        const QVariantList values = all.typeId() == QMetaType::QVariantList
                                        ? all.toList()
                                        : (all.isValid() && !all.isNull() ? QVariantList{all} : QVariantList{});
        if (n.op == QLatin1String("firstvalue"))
            return values.isEmpty() ? QVariant() : values.first();
        if (n.op == QLatin1String("lastvalue"))
            return values.isEmpty() ? QVariant() : values.last();
        if (n.op == QLatin1String("valueat")) {
            // Positions start at 1, which is also the default. With the values "a" and "b",
            // position 2 reads index 1 and gives "b", while 0 and 3 give an invalid value.
            const int at = a.size() > 1 ? first(a.at(1)).toInt() : 1;
            return at >= 1 && at <= values.size() ? values.at(at - 1) : QVariant();
        }
        if (n.op == QLatin1String("valuecount"))
            return double(values.size());
        if (n.op == QLatin1String("anytrue"))
            return std::any_of(values.begin(), values.end(), [](const QVariant &v) { return truthOf(v); });
        if (n.op == QLatin1String("joinvalues")) {
            QStringList texts;
            for (const QVariant &v : values)
                texts << plainText(v);
            return texts.join(a.size() > 1 ? plainText(first(a.at(1))) : QString());
        }
        if (n.op == QLatin1String("valuestartingwith") || n.op == QLatin1String("valuenotstartingwith")) {
            const QString prefix = a.size() > 1 ? plainText(first(a.at(1))) : QString();
            // One loop serves both functions. For the values "A1" and "B2" with the prefix "A",
            // valuestartingwith returns "A1" and valuenotstartingwith returns "B2". The value
            // itself is returned, not its text.
            const bool wanted = n.op == QLatin1String("valuestartingwith");
            for (const QVariant &v : values)
                if (plainText(v).startsWith(prefix) == wanted)
                    return v;
            return QVariant();
        }
        // The remaining functions look only at the first value of a list. Without an argument x is
        // invalid, so isnull is true.
        const QVariant x = a.isEmpty() ? QVariant() : first(a.first());
        if (n.op == QLatin1String("trim"))
            return plainText(x).trimmed();
        if (n.op == QLatin1String("uppercase"))
            return plainText(x).toUpper();
        if (n.op == QLatin1String("isnull"))
            return !x.isValid() || x.isNull();
        return plainText(x); // totext
    }
    case Node::Binary: {
        const QString &op = n.op;
        // The right side is evaluated only when the left has not settled the answer, so "d <> 0
        // and n / d > 2" does not divide when d is 0.
        if (op == QLatin1String("and"))
            return truthOf(evaluate(*n.args[0], scope)) && truthOf(evaluate(*n.args[1], scope));
        if (op == QLatin1String("or"))
            return truthOf(evaluate(*n.args[0], scope)) || truthOf(evaluate(*n.args[1], scope));
        const QVariant a = evaluate(*n.args[0], scope);
        const QVariant b = evaluate(*n.args[1], scope);
        if (op == QLatin1String("&"))
            return plainText(a) + plainText(b);
        // "+" adds only when both sides are numbers and otherwise joins texts: 1 + 2 is 3, but
        // "No. " + 5 is "No. 5". Joining prints all values of a list, whereas arithmetic takes the
        // first.
        if (op == QLatin1String("+") && !(isNumber(first(a)) && isNumber(first(b))))
            return plainText(a) + plainText(b);
        if (op == QLatin1String("+"))
            return first(a).toDouble() + first(b).toDouble();
        if (op == QLatin1String("-"))
            return first(a).toDouble() - first(b).toDouble();
        if (op == QLatin1String("*"))
            return first(a).toDouble() * first(b).toDouble();
        if (op == QLatin1String("/")) {
            const double d = first(b).toDouble();
            // Null and text that is no number convert to 0, so such a divisor ends here too.
            if (d == 0)
                throw Error(QStringLiteral("A formula divides by zero."));
            return first(a).toDouble() / d;
        }
        const int c = compare(a, b);
        if (op == QLatin1String("="))
            return c == 0;
        if (op == QLatin1String("<>"))
            return c != 0;
        if (op == QLatin1String("<"))
            return c < 0;
        if (op == QLatin1String(">"))
            return c > 0;
        if (op == QLatin1String("<="))
            return c <= 0;
        // ">=" is the only operator left, since binaryLevel() creates no others.
        return c >= 0;
    }
    }
    return {};
}

// Visits a node before its arguments, so references come out in reading order, repeats included.
// Both branches of a condition are covered because nothing is evaluated. The target of an
// assignment is kept in name, not ref, and is not listed.
void collect(const Node &n, std::vector<Reference> &out)
{
    if (n.kind == Node::Ref)
        out.push_back(n.ref);
    for (const auto &a : n.args)
        collect(*a, out);
}

} // namespace formula_impl

Expression Expression::parse(const QString &text)
{
    Expression e;
    e.m_text = text;
    // Bad text throws Error from the constructor or from program(), so the caller never receives a
    // partly read Expression.
    formula_impl::Parser p(text);
    e.m_statements = p.program();
    return e;
}

// The last statement gives the result: "x := 2; 5" yields 5 and leaves x to the scope. A formula
// without statements yields an invalid value.
QVariant Expression::evaluate(Scope &scope) const
{
    QVariant v;
    for (const auto &s : m_statements)
        v = formula_impl::evaluate(*s, scope);
    return v;
}

std::vector<Reference> Expression::references() const
{
    std::vector<Reference> out;
    for (const auto &s : m_statements)
        formula_impl::collect(*s, out);
    return out;
}

// Looking at the top level is enough, because only statement() creates Assign nodes. Assignments
// without a type word are listed too, and a name assigned twice appears twice.
QStringList Expression::declarations() const
{
    QStringList out;
    for (const auto &s : m_statements)
        if (s->kind == Node::Assign)
            out << s->name;
    return out;
}

// Decides by type, so the number 2 is true while the text "2" is false: apart from surrounding
// blanks and letter case, only "true", "yes" and "1" count as true texts. Null is false, and a
// list is judged by its first value.
bool truthOf(const QVariant &value)
{
    const QVariant v = formula_impl::first(value);
    if (!v.isValid() || v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (formula_impl::isNumber(v))
        return v.toDouble() != 0;
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1") ||
           t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

QString plainText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList lines;
        for (const QVariant &v : value.toList())
            lines << plainText(v);
        return lines.join(QLatin1Char('\n'));
    }
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole numbers print without decimals, others with two: 3.0 gives "3" and 2.5 gives
        // "2.50". The size limit keeps the cast within the range of qint64.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is taken to mean that no time was given, so only the date prints; 14:05 prints
        // as "02:05 PM" after the date.
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("MM/dd/yyyy"));
        return dt.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
    }
    default:
        return value.toString();
    }
}

} // namespace report
