#pragma once

namespace dao {
class Recordset;
}

// The six table recordsets of the loaded prep data file, each on its index "PrimaryKey", open
// from OpenRecordsets until CloseDatafile. The worksheets and the UXMA import read and write
// the file through these only; a file counts as loaded for them once all six are open.
namespace PrepDatatables {

// Return codes of OpenRecordsets.
constexpr int Opened = 1;
constexpr int Failed = 3;

// Opens ManagementGoals, FMZList, SuppressionPerAcreCost, SRMasterList, NVCResources and
// NVCPerAcre on the file that PrepDatafile::OpenDatatables opened. Failed after the message
// "The file does not appear to be a valid Tovala Devi file." when one of them or its index
// "PrimaryKey" is missing; the file is then closed.
int OpenRecordsets();
// Closes the six recordsets, the Properties recordset and the database, each when it is open,
// and forgets what was read of the file (the source note of the resource list, the names of
// the net value change resources). Never throws.
void CloseDatafile();
// Whether the six recordsets are open.
bool RecordsetsOpen();

// The open recordsets; a DaoError (object closed) while they are not open.
dao::Recordset& ManagementGoalsRS();
dao::Recordset& FMZListRS();
dao::Recordset& SuppressionPerAcreCostRS();
dao::Recordset& SRMasterListRS();
dao::Recordset& NVCPerAcreRS();

} // namespace PrepDatatables
