#pragma once

#include "platform/components/eclaims.h"

#include <QString>

namespace db {
class Connection;
}

namespace ZelkraClasses {

// The maker's shared-class object: set up at start with the user and the program folder.
class clsZelkra
{
public:
    static clsZelkra &instance();
    EClaimsUser ZelkraUser;
    QString EXEPath;
};

} // namespace ZelkraClasses

namespace ResultsViewer {

// The examination-results viewer of one confinement: a modal list of the examinations billed
// (laboratory, X-ray, CT scan and the like) with their dates and amounts.
class clsPatientResults
{
public:
    explicit clsPatientResults(db::Connection &cn) : m_cn(cn) {}
    QString mvarIDNum;
    QString mvarHospNum;
    EClaimsUser user;
    void ShowForm();

private:
    db::Connection &m_cn;
};

} // namespace ResultsViewer
