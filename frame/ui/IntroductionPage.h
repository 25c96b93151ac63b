#pragma once

#include "frame/ui/Worksheet.h"

#include <QRect>
#include <QStringList>

class QFrame;
class QLabel;
namespace widgets {
class FLabel;
}

// A page of fixed text: a panel with a title and a formatted description. It holds no data
// and commits nothing; the programs' introductions are made of it.
class IntroductionPage : public Worksheet
{
    Q_OBJECT
public:
    // Where the controls sit, in twips.
    struct Layout
    {
        QSize form;
        QRect panel;       // pnlDescription
        QRect title;       // lblTitle, on the panel
        QRect description; // flbDescription, on the panel
    };
    // What a page shows: a title (none keeps the design title and help topic) and the pieces
    // of its description, joined with nothing between them.
    struct Text
    {
        const char* title = nullptr;
        int helpContext = 0;
        QStringList pieces;
    };

    IntroductionPage(const QString& id, const Layout& layout, QWidget* parent);

    // Form_Unload: the trace.
    void Form_Unload() override;

protected:
    void ShowText(const Text& text);

private:
    QLabel* m_lblTitle = nullptr;
    widgets::FLabel* m_flbDescription = nullptr;
};

// The introduction of a section, worksheet 1 of every section ("w11"): the frame's part of the
// protocol, the check of the section's menu item, and the section's own texts.
class SectionIntroduction : public IntroductionPage, public NumberedPage
{
    Q_OBJECT
public:
    SectionIntroduction(const Layout& layout, QWidget* parent);

    // Shows the introduction of a section.
    void Setup(int section) override;

protected:
    // The texts of a section; a section the program does not have gives no title and no
    // pieces.
    virtual Text Introduction(int section) const = 0;

private:
    using Worksheet::Setup;
};

// The piece that stands second in the description of nearly every introduction.
extern const char* const kIntroductionThisPage;
