#pragma once

#include <QString>

namespace spell {

// The text a spell check walks through, implemented by the editor being checked. Positions
// and lengths count the characters of SpellText().
class SpellTarget
{
public:
    virtual ~SpellTarget() = default;

    // The whole text; paragraphs are separated by a character that is not a letter.
    virtual QString SpellText() const = 0;
    // Puts text in place of the length characters at position, keeping their formatting: a
    // correction the user accepted, so the editor reports it as the user's change.
    virtual void SpellReplace(int position, int length, const QString& text) = 0;
    // Shows the word being checked (selects it).
    virtual void SpellShow(int position, int length) = 0;
};

// A plain string as a spell target, for checks outside an editor.
class StringTarget : public SpellTarget
{
public:
    explicit StringTarget(const QString& text = {}) : m_text(text) {}
    QString SpellText() const override { return m_text; }
    void SpellReplace(int position, int length, const QString& text) override
    {
        m_text.replace(position, length, text);
    }
    void SpellShow(int, int) override {}

private:
    QString m_text;
};

} // namespace spell
