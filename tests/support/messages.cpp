/*
 * Plays the user in a test: the object installs itself as message and input handler, records what
 * it is shown and replies from queues the test fills beforehand.
 */
#include "support/messages.h"

namespace support {

MessageScript::MessageScript()
{
    ui::setMessageHandler([this](const ui::Message &m) {
        m_shown.append(m);
        // A queued answer goes to the next message whatever its buttons, even one that only
        // informs, so answers must be queued in the order messages appear.
        if (!m_answers.empty()) {
            const ui::Answer a = m_answers.front();
            m_answers.pop_front();
            return a;
        }
        switch (m.buttons()) {
        case ui::YesNo:
        case ui::YesNoCancel:
            // Beginnings are tried in the order they were added, and the first match wins.
            for (const auto &[start, a] : m_byBeginning)
                if (m.text.startsWith(start))
                    return a;
            return m_defaultYesNo;
        default:
            return ui::Answer::OK;
        }
    });
    ui::setInputHandler([this](const QString &prompt, const QString &, const QString &defaultText) {
        m_prompts.append(prompt);
        if (m_inputs.empty())
            return defaultText;
        const QString t = m_inputs.front();
        m_inputs.pop_front();
        return t;
    });
}

MessageScript::~MessageScript()
{
    // Both handlers hold this object's address, so they must be gone before it is.
    ui::setMessageHandler({});
    ui::setInputHandler({});
}

MessageScript &MessageScript::answer(ui::Answer a)
{
    m_answers.push_back(a);
    return *this;
}

MessageScript &MessageScript::answerInput(const QString &text)
{
    m_inputs.push_back(text);
    return *this;
}

MessageScript &MessageScript::answerQuestionsBeginning(const QString &start, ui::Answer a)
{
    m_byBeginning.append({start, a});
    return *this;
}

bool MessageScript::contains(const QString &text) const
{
    for (const ui::Message &m : m_shown)
        if (m.text == text)
            return true;
    return false;
}

QStringList MessageScript::texts() const
{
    QStringList out;
    for (const ui::Message &m : m_shown)
        out << m.text;
    return out;
}

} // namespace support
