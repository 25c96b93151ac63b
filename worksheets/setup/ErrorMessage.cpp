/*
 * Picks the text by the error's dynamic type: dao::DaoError first, then ModelError, and for
 * anything else what(), decoded from the local 8-bit encoding.
 */
#include "worksheets/setup/ErrorMessage.h"

#include "model/KeyedList.h"
#include "platform/dao/DaoError.h"

namespace tovala {

QString ErrorMessage(const std::exception& error)
{
    if (const auto* dao = dynamic_cast<const dao::DaoError*>(&error))
        return dao->Description();
    if (const auto* model = dynamic_cast<const ModelError*>(&error))
        return model->Description();
    return QString::fromLocal8Bit(error.what());
}

} // namespace tovala
