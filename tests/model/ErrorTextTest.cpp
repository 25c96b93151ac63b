#include "model/KeyedList.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/ErrorText.h"
#include "platform/text/NumberText.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Every error that reaches a message box or the error log, from whichever layer, reads as the
// text it was raised with, letters beyond ASCII included.
TEST(ErrorText, EveryKindOfErrorReadsAsTheTextItWasRaisedWith)
{
    const QString text = QStringLiteral("Le champ « Nom » est trop petit");
    EXPECT_EQ(dao::ErrorText(dao::DaoError(dao::err::FieldTooSmall, text)), text);
    EXPECT_EQ(dao::ErrorText(ModelError(ModelError::InvalidKey, text)), text);
    EXPECT_EQ(
        dao::ErrorText(numtext::ConversionError(numtext::ConversionError::Kind::Overflow, text)),
        text);
    EXPECT_EQ(dao::ErrorText(std::runtime_error(text.toStdString())), text);
}
