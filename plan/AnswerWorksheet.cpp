/*
 * Builds a yes/no questionnaire form from a Sheet record and keeps its table rows, date key and
 * result line in step with the screen. The constructor numbers the two options of each question so
 * that one integer carries both question and answer. Setup then fills the date, the answers and
 * the result, in that order, since the result is counted from the buttons and not from the table.
 * Afterwards a chosen option is stored at once, while a typed date waits behind m_dateChanged
 * until Update runs.
 */
#include "plan/AnswerWorksheet.h"

#include "frame/UIMode.h"
#include "frame/u14Properties.h"
#include "frame/u91Trace.h"
#include "plan/PlanDates.h"
#include "platform/widgets/Twips.h"
#include "worksheets/common/StretchLayout.h"
#include "worksheets/common/TextBox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace marvik {

namespace {

constexpr long ResultYellow = 0x00FFFF;
// The questions' column, in twips.
constexpr int QuestionsLeft = 2760;
constexpr int QuestionsTop = 375;
constexpr int PanelWidth = 6480;
constexpr int PanelHeight = 660;
constexpr int PanelStep = 720;
constexpr int YesLeft = 5430; // in the panel
constexpr int NoLeft = 5970;
constexpr int Circle = 240;

} // namespace

// The sheet is copied, but its dateKey is a pointer that Setup and Update read later, so that
// string must outlive the form.
AnswerWorksheet::AnswerWorksheet(const QString& id, int helpContext, const Sheet& sheet,
                                 QWidget* parent)
    : PlanForm(id, helpContext, parent), m_sheet(sheet),
      m_questions(PlanRules::Questions(sheet.sheet))
{
    resize(widgets::SizeFromTwips(9360, 5970));
    QFont bold = font();
    bold.setBold(true);

    QGroupBox* instructions = MakeFrame(this, QStringLiteral("fraInstructions"),
                                        QStringLiteral("Instructions"), 120, 60, 2400, 3015);
    auto* instructionText = new QLabel(
        QStringLiteral("Answer each question Yes or No by clicking the appropriate circle.") +
            QStringLiteral("\n\n") + QString::fromLatin1(sheet.ruleText),
        instructions);
    instructionText->setObjectName(QStringLiteral("lblInstructions"));
    instructionText->setWordWrap(true);
    instructionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructionText->setGeometry(widgets::RectFromTwips(120, 300, 2160, 2595));

    MakeLabel(QStringLiteral("lblDate"), QStringLiteral("Assessment Date"), 120, 3300, 2400, 255)
        ->setFont(bold);
    m_txtDate = new TextBox(this);
    m_txtDate->setObjectName(QStringLiteral("txtDate"));
    // The same key as the general information's plan date, which takes 20 characters.
    m_txtDate->SetMaxLength(20);
    m_txtDate->setGeometry(widgets::RectFromTwips(120, 3555, 1335, 285));
    // Only changes made in user mode count as edits; the text Setup puts in under its guard must
    // not mark the date, or Update would write it back unasked.
    connect(m_txtDate, &TextBox::Change, this, [this] {
        if (UIMode::InUserMode())
            m_dateChanged = true;
    });
    OnLostFocus(m_txtDate, objectName() + QStringLiteral(".txtDate_LostFocus"),
                [this] { Update(); });

    QLabel* question = MakeLabel(QStringLiteral("lblQuestionHeading"), QStringLiteral("Question"),
                                 QuestionsLeft, 120, 2000, 255);
    question->setFont(bold);
    // The heading is a child of the form, so the panel's left edge is added. It is 540 wide and
    // starts 150 before the 240-wide circle, which puts both centres at 8310 twips: 8040 + 270 and
    // 8190 + 120.
    QLabel* yes = MakeLabel(QStringLiteral("lblYes"), QStringLiteral("Yes"),
                            QuestionsLeft + YesLeft - 150, 120, 540, 255);
    QLabel* no = MakeLabel(QStringLiteral("lblNo"), QStringLiteral("No"),
                           QuestionsLeft + NoLeft - 150, 120, 540, 255);
    for (QLabel* heading : {yes, no}) {
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignCenter);
    }
    StretchLayout* layout = nullptr;
    std::vector<std::pair<QWidget*, StretchLayout::Share>> shares{{yes, StretchLayout::MoveRight},
                                                                  {no, StretchLayout::MoveRight}};

    for (int key = 1; key <= m_questions.size(); ++key) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("pnlQuestion(%1)").arg(key));
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setGeometry(widgets::RectFromTwips(
            QuestionsLeft, QuestionsTop + (key - 1) * PanelStep, PanelWidth, PanelHeight));
        auto* text = new QLabel(m_questions.at(key - 1), panel);
        text->setObjectName(QStringLiteral("lblQuestion(%1)").arg(key));
        text->setWordWrap(true);
        text->setGeometry(widgets::RectFromTwips(90, 30, YesLeft - 180, PanelHeight - 60));
        // A group for each question makes its Yes and No exclude each other without touching the
        // other questions.
        auto* group = new QButtonGroup(this);
        m_groups.push_back(group);
        auto* inPanel = new StretchLayout(panel);
        inPanel->Add(text, StretchLayout::GrowWide);
        for (int answer = 1; answer <= 2; ++answer) {
            // Question 3 gives 31 for Yes and 32 for No; optAnswer_Click takes the number apart
            // again.
            const int n = 10 * key + answer;
            QRadioButton* option = MakeOption(
                panel, QStringLiteral("optAnswer"), n, QString(),
                QRect(answer == 1 ? YesLeft : NoLeft, (PanelHeight - Circle) / 2, Circle, Circle));
            // The circles have no caption, so screen readers get the answer from this name.
            option->setAccessibleName(answer == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
            group->addButton(option, n);
            inPanel->Add(option, StretchLayout::MoveRight);
            // The signal comes from the option that loses the choice as well as from the one that
            // gains it, and after setChecked as well as after a click.
            connect(option, &QRadioButton::toggled, this, [this, n](bool selected) {
                Handle(objectName() + QStringLiteral(".optAnswer_Click"),
                       [this, n, selected] { optAnswer_Click(n, selected); });
            });
        }
        shares.push_back({panel, StretchLayout::GrowWide});
    }

    const int resultTop = QuestionsTop + int(m_questions.size()) * PanelStep + 180;
    const QString assessment = QStringLiteral("Assessment");
    // Measured in the bold font the caption is drawn in and turned into twips. The result box gets
    // what remains of the panel width, so its right edge meets that of the panels.
    const int captionWidth =
        widgets::PixelsToTwips(QFontMetrics(bold).horizontalAdvance(assessment)) + 60;
    // 180 centres the 255-high caption on the 615-high result box.
    QLabel* caption = MakeLabel(QStringLiteral("lblAssessment"), assessment, QuestionsLeft,
                                resultTop + 180, captionWidth, 255);
    caption->setFont(bold);
    m_lblResult =
        MakeLabel(QStringLiteral("lblResult"), QString(), QuestionsLeft + captionWidth + 120,
                  resultTop, PanelWidth - captionWidth - 120, 615);
    m_lblResult->setWordWrap(true);
    m_lblResult->setAlignment(Qt::AlignCenter);
    FormColors::SetBackColor(m_lblResult, ResultYellow);
    shares.push_back({m_lblResult, StretchLayout::GrowWide});

    layout = StretchLayout::ForForm(this);
    for (const auto& [control, share] : shares)
        layout->Add(control, share);
}

QRadioButton* AnswerWorksheet::optAnswer(int n) const
{
    // Finds the button by object name, so the names given in the constructor must keep this
    // pattern.
    return findChild<QRadioButton*>(QStringLiteral("optAnswer(%1)").arg(n));
}

void AnswerWorksheet::Setup()
{
    BeginSetup();
    UIMode::ProgramModeGuard programMode;
    // The date stored is kept at every visit; a file without one takes today's.
    m_txtDate->SetText(u14Properties::Property_GetDefault(QString::fromLatin1(m_sheet.dateKey),
                                                          PlanDates::Today()));
    ShowAnswers();
    ShowResult();
}

void AnswerWorksheet::ShowAnswers()
{
    if (m_sheet.traceShowAnswers)
        u91Trace::TraceLine(QStringLiteral("ShowAnswers"));
    dao::Recordset& answers = Marvikdata::Recordset(m_sheet.table);
    for (int key = 1; key <= m_questions.size(); ++key) {
        const qint32 answer = Marvikdata::Answer(answers, key);
        if (answer > 0)
            optAnswer(10 * key + answer)->setChecked(true);
    }
}

void AnswerWorksheet::ShowResult()
{
    // A question without an answer adds to neither count: with 5 questions, 3 Yes and 1 No, the
    // rule gets 3 and 1.
    int yesCount = 0;
    int noCount = 0;
    for (int key = 1; key <= m_questions.size(); ++key) {
        yesCount += optAnswer(10 * key + 1)->isChecked() ? 1 : 0;
        noCount += optAnswer(10 * key + 2)->isChecked() ? 1 : 0;
    }
    m_lblResult->setText(PlanRules::AssessmentResult(m_sheet.sheet, yesCount, noCount));
}

void AnswerWorksheet::optAnswer_Click(int n, bool selected)
{
    const int key = n / 10;
    // The option that loses the choice writes nothing, otherwise its number could overwrite the
    // new answer in the same row. Without a loaded file the result line still follows the buttons.
    if (selected && FileLoaded()) {
        // A row missing from a damaged file is added with its question.
        Marvikdata::WriteNumber(Marvikdata::Recordset(m_sheet.table), key, QStringLiteral("Answer"),
                                n % 10,
                                QVariantMap{{QStringLiteral("Question"), m_questions.at(key - 1)}});
    }
    ShowResult();
}

void AnswerWorksheet::Update()
{
    if (!m_dateChanged)
        return;
    u14Properties::Property_Set(QString::fromLatin1(m_sheet.dateKey), m_txtDate->Text());
    // Cleared only after the write, so a write that throws leaves the date marked for the next
    // call.
    m_dateChanged.SetWithWrite(false);
}

} // namespace marvik
