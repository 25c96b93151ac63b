#pragma once

class QFrame;
class QWidget;
class TopicEditor;

// The panel SSPanel1 of the decision worksheets (the decision and its summary topics) at 3180,
// 600 twips of the form, 8595 x 6675, holding the editor's button bar, its Spellcheck button,
// its ruler and the editor itself.
QFrame* MakeDecisionTopicPanel(QWidget& form, TopicEditor& editor);

// Form_Resize of the worksheets whose editor sits in a panel beside their lists: with more than
// 1200 twips of inner height the panel reaches to 30 twips above the form's bottom and the
// editor to 30 twips above the panel's; with more than 4000 twips of inner width the panel
// reaches to 30 twips short of the form's right edge, and the ruler (where there is one) and
// the editor take the panel's width less 60; the formatting bar reaches to the panel's right
// edge, or to the Spellcheck button where that stands in the panel, 120 twips from its edge.
void FitTopicPanel(const QWidget& form, QWidget& panel, TopicEditor& editor);
