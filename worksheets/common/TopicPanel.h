#pragma once

class QWidget;
class TopicEditor;

// Form_Resize of the worksheets whose editor sits in a panel beside their lists: with more than
// 1200 twips of inner height the panel reaches to 30 twips above the form's bottom and the
// editor to 30 twips above the panel's; with more than 4000 twips of inner width the panel
// reaches to 30 twips short of the form's right edge, and the ruler (where there is one) and
// the editor take the panel's width less 60.
void FitTopicPanel(const QWidget& form, QWidget& panel, TopicEditor& editor);
