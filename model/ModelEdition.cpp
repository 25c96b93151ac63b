/*
 * Keeps the one variant shared by the whole process and refuses features it lacks; with none
 * installed, every feature passes.
 */
#include "model/ModelEdition.h"

namespace model {

namespace {

std::shared_ptr<const EditionVariant>& variant()
{
    static std::shared_ptr<const EditionVariant> v;
    return v;
}

} // namespace

const EditionVariant* Variant()
{
    return variant().get();
}

// Replacing the variant drops this share of the old one, so a pointer obtained earlier from
// Variant() may dangle.
void SetVariant(std::shared_ptr<const EditionVariant> v)
{
    variant() = std::move(v);
}

void RequireFeature(Feature feature, const QString& member)
{
    if (const EditionVariant* v = Variant(); v && !v->Has(feature))
        throw ModelError(ModelError::NotInEdition,
                         member + QStringLiteral(" is not part of this edition of the program"));
}

} // namespace model
