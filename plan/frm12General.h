#pragma once

#include "model/FileBound.h"
#include "plan/PlanForm.h"

#include <QMap>
#include <QString>
#include <vector>

class TextBox;

namespace marvik {

// Worksheet w12 "General Information" of Stage I (caption "Fire Situation"): sixteen
// single-line boxes of free text. Seven edit situation items of the shared Items table (the
// fire name, start date and time, jurisdictions, geographic area, administrative unit and
// management code), nine edit the plan's keys of the Properties table. Typing the fire name
// retitles the main window at once. An item box's change goes to its cached item; a property
// box's change is held until the box loses the focus or the worksheet is committed.
class frm12General : public PlanForm
{
    Q_OBJECT
public:
    explicit frm12General(QWidget* parent = nullptr);

    void Setup() override;
    // Writes the pending property and every changed situation item; a second call writes
    // nothing new.
    void Update() override;

    TextBox* Box(const QString& name) const;

private:
    struct Field
    {
        const char* name;
        qint32 itemKey;    // 0 for a property box
        const char* key;   // the Properties key of a property box
        const char* label; // nullptr for a time box beside its date box
        int maxLength;
        int left, top, width; // twips, as designed
        bool centred;
        bool selectOnEntry;
        const char* next; // the box Enter moves to
    };
    static const std::vector<Field>& Fields();

    // Fills the sixteen boxes in program mode.
    void DisplayData();
    void BoxChange(const Field& field, TextBox* box);
    void BoxKeyDown(const Field& field, int& keyCode);

    std::vector<TextBox*> m_boxes;
    // The property boxes changed since the last Update, by key, with their text. The focus rules
    // write a box's change as soon as it loses the focus, so one is pending in use; holding each
    // key apart loses none should a second box change first. Follows the file: a commit that
    // rolls back leaves the changes pending again.
    model::FileBound<QMap<QString, QString>> m_pendingProperties;
};

} // namespace marvik
