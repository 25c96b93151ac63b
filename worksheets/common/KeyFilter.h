#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The KeyPress filter of a number box: a typed character the box cannot take is discarded
// before the box sees it. Backspace, Delete, the cursor keys and the shortcuts (the clipboard's
// among them) pass; pasted text is the change handler's to read.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    // The digits 0 to 9 and the characters of allowed.
    static KeyFilter* Characters(QLineEdit* box, const QString& allowed);
    // A key whose text leaves the box with what can still become a whole number: the digits,
    // and a minus sign in front of them. A point, a letter or a second sign is discarded.
    static KeyFilter* WholeNumber(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Rule { Characters, WholeNumber };
    KeyFilter(QLineEdit* box, Rule rule, QString allowed);

    // Whether the box takes the typed text in place of its selection.
    bool Takes(const QString& typed) const;

    QLineEdit* m_box;
    Rule m_rule;
    QString m_allowed;
};
