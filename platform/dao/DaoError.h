#pragma once

#include <QString>
#include <stdexcept>

namespace dao {

// The numbers callers test for, as the Jet engine numbers them.
namespace err {
constexpr int Overflow = 6;
constexpr int TypeMismatch = 13;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int FileInUse = 3045;      // "Could not use ...; file already in use."
constexpr int NotADatabase = 3343;   // unrecognized database format
constexpr int ItemNotFound = 3265;   // no field, index or table of that name
constexpr int FieldTooSmall = 3163;  // text longer than the field's size
constexpr int NoUpdateOrAddNew = 3020;
constexpr int IndexNotSet = 3251;    // operation not supported for this type of object
constexpr int TableExists = 3010;
constexpr int TableNotFound = 3078;
constexpr int SyntaxError = 3075;
constexpr int NullNotAllowed = 3314;
constexpr int ReadOnly = 3027;
constexpr int General = 3000;
} // namespace err

// Every failure of the data layer: a number a caller can trap on and a message for the user.
class DaoError : public std::runtime_error
{
public:
    DaoError(int number, const QString& message)
        : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
    {
    }
    int Number() const { return m_number; }
    QString Description() const { return m_message; }

private:
    int m_number;
    QString m_message;
};

} // namespace dao
