#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QToolBar;
class QToolButton;

namespace richedit {

class RichEdit;

// The formatting bar over a rich-text editor (TXButtonBar1): font name and size, bold,
// italic, underline, text colour, paragraph alignment and bullets. It acts on the editor it
// is attached to: on the selection, or without one on what is typed next (alignment and
// bullets on the paragraphs of the selection). Its buttons show the format at the cursor, and
// the font box is always wide enough for the whole name of the font it shows. In a bar too
// narrow for all of them, the last controls wait behind an extension button at its end.
//
// Controls: cboFont, cboSize, cmdBold, cmdItalic, cmdUnderline, cmdColor, cmdAlignLeft,
// cmdAlignCenter, cmdAlignRight, cmdAlignJustify, cmdBullets.
class ButtonBar : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonBar(QWidget* parent = nullptr);

    // Makes the bar act on this editor (nullptr: on none).
    void Attach(RichEdit* editor);
    RichEdit* Editor() const;

    // The colours of the colour button's menu, black first.
    static QList<QColor> Colors();

private:
    void MergeFormat(const QTextCharFormat& format);
    void SetAlignment(Qt::Alignment alignment);
    void ToggleBullets(bool on);
    void ShowFormat();
    void FitFontName();

    QPointer<RichEdit> m_editor;
    QList<QMetaObject::Connection> m_connections;
    QToolBar* m_strip = nullptr;
    QFontComboBox* m_font = nullptr;
    QComboBox* m_size = nullptr;
    QToolButton* m_bold = nullptr;
    QToolButton* m_italic = nullptr;
    QToolButton* m_underline = nullptr;
    QToolButton* m_color = nullptr;
    QToolButton* m_left = nullptr;
    QToolButton* m_center = nullptr;
    QToolButton* m_right = nullptr;
    QToolButton* m_justify = nullptr;
    QToolButton* m_bullets = nullptr;
};

} // namespace richedit
