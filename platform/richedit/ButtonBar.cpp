/*
 * Keeps a row of formatting controls and one attached editor in step, in both directions. A choice
 * of font, size, style or colour becomes a QTextCharFormat that holds just the changed property,
 * and MergeFormat applies it to the editor; alignment and bullets go to the paragraphs instead.
 * Each of these edits ends in ShowFormat, which reads the format at the cursor back into the
 * controls with their signals blocked. Attach has to come first: without an editor the bar is
 * disabled and the edits return at once.
 */
#include "platform/richedit/ButtonBar.h"

#include "platform/richedit/RichEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace richedit {

namespace {

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setCheckable(true);
    // A button that takes no focus leaves the keyboard with the editor while it is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

QIcon Swatch(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel beyond the given width and height, so 15 by 15 frames
    // the whole 16 by 16 pixmap. The grey frame keeps white visible on a light menu.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

// Small drawn icons keep the bar narrow enough for the narrow editors of the worksheets; the
// caption stays the button's text for tooltips and accessibility.
QIcon LinesIcon(Qt::Alignment alignment, bool bullets)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    const int widths[] = {14, 9, 12, 7};
    for (int i = 0; i < 4; ++i) {
        // Four lines, at y = 2, 6, 10 and 14.
        const int y = 2 + i * 4;
        int left = 1, width = alignment == Qt::AlignJustify ? 14 : widths[i];
        if (bullets) {
            painter.fillRect(1, y - 1, 2, 2, Qt::black);
            left = 5;
            width = 10;
        } else if (alignment == Qt::AlignHCenter) {
            // Half of the free space goes to the left: a line of 9 starts at (16 - 9) / 2 = 3, one
            // of 14 at 1.
            left = (16 - width) / 2;
        } else if (alignment == Qt::AlignRight) {
            // Every line ends at x = 14: a width of 9 starts at 6 and a width of 7 at 8.
            left = 15 - width;
        }
        painter.drawLine(left, y, left + width - 1, y);
    }
    return QIcon(pixmap);
}

void ShowIconOnly(QToolButton* button, const QIcon& icon)
{
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Makes an editable box exactly as wide as the text needs.
void FitBox(QComboBox* box, const QString& text)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QFontMetrics metrics = box->fontMetrics();
    // The box's line edit keeps a margin of its own around the text and room for the caret.
    constexpr int editMargins = 2 * 2 + 2;
    const QSize needed(metrics.horizontalAdvance(text) + editMargins, metrics.height());
    // The style adds its own frame and arrow to the size of the text, so the width follows the
    // style in use. Just the width is fixed; the height stays with the layout.
    box->setFixedWidth(
        box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, needed, box).width());
}

} // namespace

QList<QColor> ButtonBar::Colors()
{
    // The sixteen colours of the Windows palette.
    return {QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
            QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
            QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
            QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
}

ButtonBar::ButtonBar(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A strip that takes its controls in order; those that find no room in a narrow bar wait
    // behind its extension button, so that the font box never has to cut the font's name.
    m_strip = new QToolBar(this);
    m_strip->setObjectName(QStringLiteral("strip"));
    m_strip->setMovable(false);
    m_strip->setFloatable(false);
    m_strip->setContentsMargins(0, 0, 0, 0);
    m_strip->layout()->setSpacing(2);
    m_strip->setIconSize(QSize(16, 16));
    layout->addWidget(m_strip);

    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("cboFont"));
    m_font->setToolTip(QStringLiteral("Font"));
    // As wide as the name it shows (FitFontName).
    m_strip->addWidget(m_font);

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("cboSize"));
    m_size->setToolTip(QStringLiteral("Size"));
    m_size->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->setValidator(nullptr);
    // The sample leaves room for a size with a decimal, such as 10.5. This width is set once,
    // while the font box is fitted again whenever ShowFormat changes its name.
    FitBox(m_size, QStringLiteral("00.0"));
    m_strip->addWidget(m_size);

    m_bold = MakeButton(this, "cmdBold", QStringLiteral("B"), QStringLiteral("Bold"));
    m_italic = MakeButton(this, "cmdItalic", QStringLiteral("I"), QStringLiteral("Italic"));
    m_underline =
        MakeButton(this, "cmdUnderline", QStringLiteral("U"), QStringLiteral("Underline"));
    QFont font = m_bold->font();
    font.setBold(true);
    m_bold->setFont(font);
    font = m_italic->font();
    font.setItalic(true);
    m_italic->setFont(font);
    font = m_underline->font();
    font.setUnderline(true);
    m_underline->setFont(font);

    m_color = MakeButton(this, "cmdColor", QStringLiteral("A"), QStringLiteral("Text colour"));
    // This button opens a menu and holds no state, so it is not checkable and ShowFormat leaves it
    // out.
    m_color->setCheckable(false);
    m_color->setPopupMode(QToolButton::InstantPopup);
    auto* colors = new QMenu(m_color);
    for (const QColor& color : Colors()) {
        QAction* action = colors->addAction(Swatch(color), color.name());
        // The colour is captured as a copy, because the list it comes from is gone by the time the
        // action is triggered.
        connect(action, &QAction::triggered, this, [this, color] {
            QTextCharFormat format;
            format.setForeground(color);
            MergeFormat(format);
        });
    }
    m_color->setMenu(colors);

    m_left = MakeButton(this, "cmdAlignLeft", QStringLiteral("Left"), QStringLiteral("Left"));
    m_center =
        MakeButton(this, "cmdAlignCenter", QStringLiteral("Center"), QStringLiteral("Center"));
    m_right = MakeButton(this, "cmdAlignRight", QStringLiteral("Right"), QStringLiteral("Right"));
    m_justify =
        MakeButton(this, "cmdAlignJustify", QStringLiteral("Justify"), QStringLiteral("Justify"));
    // A button group is exclusive by default: checking one alignment unchecks the one before.
    // ShowFormat relies on this and checks a single button.
    auto* alignment = new QButtonGroup(this);
    for (QToolButton* button : {m_left, m_center, m_right, m_justify})
        alignment->addButton(button);
    m_bullets =
        MakeButton(this, "cmdBullets", QStringLiteral("Bullets"), QStringLiteral("Bullets"));

    ShowIconOnly(m_left, LinesIcon(Qt::AlignLeft, false));
    ShowIconOnly(m_center, LinesIcon(Qt::AlignHCenter, false));
    ShowIconOnly(m_right, LinesIcon(Qt::AlignRight, false));
    ShowIconOnly(m_justify, LinesIcon(Qt::AlignJustify, false));
    ShowIconOnly(m_bullets, LinesIcon(Qt::AlignLeft, true));

    // The order here is the order on the strip. A narrow bar hides controls from the end, so the
    // bullets are the first to move behind the extension button.
    for (QToolButton* button :
         {m_bold, m_italic, m_underline, m_color, m_left, m_center, m_right, m_justify, m_bullets})
        m_strip->addWidget(button);

    // The textActivated and clicked signals below come from the user's own action, not from
    // setCurrentFont, setEditText or setChecked, so showing a format does not apply it again.
    connect(m_font, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat format;
        format.setFontFamilies({family});
        MergeFormat(format);
    });
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const double size = text.toDouble(&ok);
        // Text that cannot be read as a number, zero, negative sizes and sizes above 1638 are
        // refused, and ShowFormat puts the editor's size back in the box. So "abc" and "0" are
        // dropped, while "10.5" is applied.
        if (!ok || size <= 0 || size > 1638) {
            ShowFormat();
            return;
        }
        QTextCharFormat format;
        format.setFontPointSize(size);
        MergeFormat(format);
    });
    connect(m_bold, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        MergeFormat(format);
    });
    connect(m_italic, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontItalic(on);
        MergeFormat(format);
    });
    connect(m_underline, &QToolButton::clicked, this, [this](bool on) {
        QTextCharFormat format;
        format.setFontUnderline(on);
        MergeFormat(format);
    });
    connect(m_left, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignLeft); });
    connect(m_center, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignHCenter); });
    connect(m_right, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignRight); });
    connect(m_justify, &QToolButton::clicked, this, [this] { SetAlignment(Qt::AlignJustify); });
    connect(m_bullets, &QToolButton::clicked, this, &ButtonBar::ToggleBullets);

    setEnabled(false);
}

RichEdit* ButtonBar::Editor() const
{
    return m_editor;
}

// The old connections go before new ones are made, so attaching the same editor again does not
// double them. RichEdit::Reset counts on that when it calls this just to refresh the bar after a
// load. When the editor is destroyed, the method runs again with null, which disables the bar and
// unchecks its style buttons.
void ButtonBar::Attach(RichEdit* editor)
{
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_editor = editor;
    if (editor) {
        m_connections << connect(editor, &QTextEdit::currentCharFormatChanged, this,
                                 &ButtonBar::ShowFormat)
                      << connect(editor, &QTextEdit::cursorPositionChanged, this,
                                 &ButtonBar::ShowFormat)
                      << connect(editor, &QObject::destroyed, this, [this] { Attach(nullptr); });
    }
    setEnabled(editor != nullptr);
    ShowFormat();
}

// Merging touches just the properties set in the format: making a selection bold keeps its
// different fonts and colours. The focus goes back to the editor because the font and size boxes,
// unlike the buttons, take it, and typing should go on in the text.
void ButtonBar::MergeFormat(const QTextCharFormat& format)
{
    if (!m_editor)
        return;
    m_editor->mergeCurrentCharFormat(format);
    m_editor->setFocus();
    ShowFormat();
}

void ButtonBar::SetAlignment(Qt::Alignment alignment)
{
    if (!m_editor)
        return;
    m_editor->setAlignment(alignment);
    m_editor->setFocus();
    ShowFormat();
}

// The argument is the state the button has after the click: true puts the paragraphs of the
// selection into a new list, false takes them out of theirs.
void ButtonBar::ToggleBullets(bool on)
{
    if (!m_editor)
        return;
    QTextCursor cursor = m_editor->textCursor();
    // One edit block makes the whole change a single undo step, however many paragraphs it covers.
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat format;
        format.setStyle(QTextListFormat::ListDisc);
        cursor.createList(format);
    } else {
        // Every paragraph of the selection leaves its list.
        QTextCursor walk(m_editor->document());
        walk.setPosition(cursor.selectionStart());
        const int end = cursor.selectionEnd();
        // A paragraph counts when it starts at or before the end of the selection. With "ab" and
        // "cd" starting at 0 and 3, a selection from 0 to 3 takes both. Without a selection, start
        // and end are equal and just the cursor's paragraph is taken.
        for (QTextBlock block = walk.block(); block.isValid() && block.position() <= end;
             block = block.next()) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                QTextCursor blockCursor(block);
                // Read after the removal, because the earlier format still tied the paragraph to
                // the list and setting it again would put it back. QTextList::remove also turns
                // the list's indent into the paragraph's own, so the indent is set to 0 to bring
                // the text back to the margin.
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                blockCursor.setBlockFormat(format);
            }
        }
    }
    cursor.endEditBlock();
    m_editor->setFocus();
    ShowFormat();
}

// The font box is made wide enough for the whole name of the font it shows, however long.
void ButtonBar::FitFontName()
{
    FitBox(m_font, m_font->currentText());
}

// The buttons follow the format at the cursor without acting on it.
void ButtonBar::ShowFormat()
{
    const QList<QWidget*> controls{m_font, m_size,   m_bold,  m_italic,  m_underline,
                                   m_left, m_center, m_right, m_justify, m_bullets};
    // The blockers stay in force until the function returns, by the early return too. They are
    // held by shared pointers because a QSignalBlocker cannot be copied into a list.
    QList<std::shared_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : controls)
        blockers << std::make_shared<QSignalBlocker>(control);
    if (!m_editor) {
        // The alignment buttons are left as they are: the checked button of an exclusive group
        // cannot be unchecked.
        for (QToolButton* button : {m_bold, m_italic, m_underline, m_bullets})
            button->setChecked(false);
        return;
    }
    const QTextCharFormat format = m_editor->currentCharFormat();
    const QFont font = format.font();
    m_font->setCurrentFont(font);
    FitFontName();
    // The default number format drops needless decimals: 10.0 shows as 10, and 10.5 stays 10.5.
    m_size->setEditText(QString::number(font.pointSizeF()));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    const Qt::Alignment alignment = m_editor->alignment();
    // Tested flag by flag, since the value may carry other flags as well; whatever matches none of
    // the three shows as left.
    if (alignment & Qt::AlignHCenter)
        m_center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_right->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_justify->setChecked(true);
    else
        m_left->setChecked(true);
    // A list of any style counts, so unchecking the button also takes a numbered paragraph out of
    // its list.
    m_bullets->setChecked(m_editor->textCursor().currentList() != nullptr);
}

} // namespace richedit
