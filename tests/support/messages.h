#pragma once

#include "platform/ui/msgbox.h"

#include <QList>
#include <QString>

#include <deque>

namespace support {

// Answers the message boxes of a test and records each one shown (text, style, title).
// Unscripted boxes answer OK, or Yes for a Yes/No question unless told otherwise.
class MessageScript
{
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    MessageScript &answer(ui::Answer a); // the next box gets this answer
    MessageScript &answerInput(const QString &text);
    // Every later question whose text begins so gets this answer (when no scripted answer is left).
    MessageScript &answerQuestionsBeginning(const QString &start, ui::Answer a);
    void setDefaultYesNo(ui::Answer a) { m_defaultYesNo = a; }

    int shownCount() const { return int(m_shown.size()); }
    const QList<ui::Message> &shown() const { return m_shown; }
    const ui::Message &last() const { return m_shown.back(); }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.back().text; }
    bool contains(const QString &text) const; // a box with exactly this text was shown
    QStringList texts() const;
    QStringList prompts() const { return m_prompts; }
    void clear() { m_shown.clear(); }

private:
    std::deque<ui::Answer> m_answers;
    std::deque<QString> m_inputs;
    QList<std::pair<QString, ui::Answer>> m_byBeginning;
    QList<ui::Message> m_shown;
    QStringList m_prompts;
    ui::Answer m_defaultYesNo = ui::Answer::Yes;
};

} // namespace support
