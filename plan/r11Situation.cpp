/*
 * Prints the fire's facts and condition texts over two pages. Values come from two sources,
 * numbered situation items and named properties, each read through a small helper. The first page
 * walks an array of labels and ready values; the second walks an array of headings and property
 * keys and reads each text as it prints. Print settings are saved at the start and restored at the
 * end, so the spacing, indent and weight changed between do not reach the next section.
 */
#include "plan/r11Situation.h"

#include "frame/u14Properties.h"
#include "frame/u92Utilities.h"
#include "frame/u91Trace.h"
#include "model/c0Item.h"
#include "model/g2Situation.h"
#include "plan/Reports.h"
#include "platform/print/ReportPrinter.h"
#include "reports/u8Print.h"

#include <QDate>

#include <utility>

namespace marvik::r11Situation {

namespace {

QString Item(qint32 key)
{
    return g2Situation::GetSituationItem(key)->Body();
}

QString Property(const char* key)
{
    return u14Properties::Property_Get(QLatin1String(key));
}

// Two values of a row, two blanks between them also when either is empty.
QString Pair(const QString& first, const QString& second)
{
    // Pair("0800", "") gives "0800" followed by the two blanks, and two empty values give just the
    // blanks.
    return first + QStringLiteral("  ") + second;
}

} // namespace

void PR_Situation(print::ReportPrinter& printer, const reports::ReportOptions& options)
{
    u91Trace::TraceLine(QStringLiteral("PR_Situation"));
    u8Print::PrintSet_Save(printer);
    Reports::PrintPageHeader(printer, options, QStringLiteral("Marvik - Stage I"),
                             QStringLiteral("Fire Situation"));
    printer.SetFontSize(11);
    printer.SetBold(false);
    printer.SetTableBorder(0);
    printer.SetSpacingAfter(250);

    // Property_Find is used here rather than Property_Get because it can report that there is no
    // value, and only then does today's date stand in. The fallback is written month first: 5
    // March 2031 becomes 03/05/31.
    const QString prepared =
        u14Properties::Property_Find(QStringLiteral("MarvikDate"))
            .value_or(u92Utilities::Now().date().toString(QStringLiteral("MM/dd/yy")));
    // The values are all read while this array is built, before the first row is printed, and the
    // rows print in array order.
    const std::pair<const char*, QString> facts[] = {
        {"Fire Name", Item(11)},
        {"Incident Number", Property("IncidentNumber")},
        {"Jurisdiction(s)", Item(214)},
        {"Administrative Unit", Item(216)},
        {"FMP Unit", Property("FMPUnit")},
        {"Geographic Area", Item(215)},
        {"Management Code", Item(217)},
        {"Start Date/Time", Pair(Item(212), Item(213))},
        {"Discovery Date/Time", Pair(Property("DiscoveryDate"), Property("DiscoveryTime"))},
        {"Date/Time Prepared", Pair(prepared, Property("MarvikTime"))},
        {"Current Fire Size", Property("CurrentFireSize")},
        {"Location", Property("Location")},
        {"Cause", Property("Cause")},
    };
    // Both columns left-aligned: a value that reads as a number (the fire size) would stand
    // at the right end of its wide column, away from the others.
    for (const auto& [label, value] : facts)
        printer.TableString(QStringLiteral("<3900|<6000;"), {{QLatin1String(label), value}});

    printer.NewPage();
    // The fact rows were set apart by 250 twips after each; the blocks below use an empty
    // paragraph instead, so the spacing goes back to 0 to avoid adding both.
    printer.SetSpacingAfter(0);
    const std::pair<const char*, const char*> blocks[] = {
        {"Fuel Conditions", "FuelConditions"},
        {"Fire Behavior - Current and Forecast", "FireBehavior"},
        {"Weather - Current and Forecast", "WeatherConditions"},
        {"Suppression Resource Availability", "Resources"},
    };
    for (const auto& [heading, key] : blocks) {
        // Indent and weight are set on every pass because the previous block leaves them at 720
        // and not bold, the settings of its text.
        printer.SetLeftIndent(0);
        printer.SetBold(true);
        printer.PrintParagraph(QLatin1String(heading));
        printer.SetLeftIndent(720);
        printer.SetBold(false);
        printer.PrintParagraph(Property(key));
        printer.PrintParagraph(QString());
    }
    u8Print::PrintSet_Restore(printer);
}

} // namespace marvik::r11Situation
