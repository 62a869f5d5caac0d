#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of Claim Form 2 assembly and claim-form printing. Numbered 600 in each database.
namespace database::steps {

namespace claimform_steps {

// The confinement details that the case-rate layouts of Claim Form 2 print and the case-rate
// entry writes: one row per confinement, keyed by the trimmed number. Column names are
// spelled as the entry screens and the form send and read them.
void confinementInfo(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Solvanta.tbMedConfinementInfo (
                    IDNum TEXT PRIMARY KEY,
                    isPatientReferred INTEGER DEFAULT 0,
                    NameOfReferralHCI TEXT,
                    ReferralAddress TEXT,
                    ReferralReason TEXT,
                    PatientDisposition TEXT,
                    AccomodationType TEXT,
                    isHemoProcedure INTEGER DEFAULT 0,
                    isPDProcedure INTEGER DEFAULT 0,
                    isRLINACProcedure INTEGER DEFAULT 0,
                    isRCOBALTProcedure INTEGER DEFAULT 0,
                    isBTProcedure INTEGER DEFAULT 0,
                    isBrachyProcedure INTEGER DEFAULT 0,
                    isChemoProcedure INTEGER DEFAULT 0,
                    isSDProcedure INTEGER DEFAULT 0,
                    HemoProcedureDates TEXT,
                    PDProcedureDates TEXT,
                    RLINACProcedureDates TEXT,
                    RCOBALTProcedureDates TEXT,
                    BTProcedureDates TEXT,
                    BrachyProcedureDates TEXT,
                    ChemoProcedureDates TEXT,
                    SDProcedureDates TEXT,
                    ZBPCode TEXT,
                    ABPackageDayZero TIMESTAMP,
                    ABPackageDayThree TIMESTAMP,
                    ABPackageDaySeven TIMESTAMP,
                    ABPackageRIG TIMESTAMP,
                    ABPackageOthers TIMESTAMP,
                    MCPPackageFirst TIMESTAMP,
                    MCPPackageSecond TIMESTAMP,
                    MCPPackageThird TIMESTAMP,
                    MCPPackageFourth TIMESTAMP,
                    ENewbornCareIDON TEXT,
                    ENewbornCareEStSC TEXT,
                    ENewbornCareTCC TEXT,
                    ENewbornCareEP TEXT,
                    ENewbornCareWotN TEXT,
                    ENewbornCareVkA TEXT,
                    ENewbornCareBCGV TEXT,
                    ENewbornCareNsoMBfEBFI TEXT,
                    ENewbornCareHepaB TEXT,
                    TBDotsPackge TEXT,
                    NewbornCarePackge TEXT,
                    LaboratoryNumber TEXT))"});
}

// The room class of a room, which Claim Form 2 prints beside the encoder's initials.
void roomClasses(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Build_File.tbcoRoom (
                    RoomID TEXT PRIMARY KEY,
                    Description TEXT,
                    RoomClass TEXT))"});
}

} // namespace claimform_steps

void addClaimForm(std::vector<db::Migration> &out)
{
    using namespace claimform_steps;
    add(out, "Solvanta", 600, "confinement details of Claim Form 2", confinementInfo);
    add(out, "Build_File", 600, "room classes", roomClasses);
}

} // namespace database::steps
