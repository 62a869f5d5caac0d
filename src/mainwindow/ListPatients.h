#pragma once

#include <QString>

// The patient list picker that payment screens hold, and the package code check of the
// hospital information screen.
class ListPatients
{
public:
    // Shows the list modally with the search text and answers the first column of the chosen
    // row (the confinement number), "" when the user cancelled.
    QString ShowList(const QString &search, const QString &listOptions);

    // Checks a package code: one package keeps it, none shows "Invalid Code!", several open
    // the code searcher to choose from. True when a package was found or chosen.
    bool SearchPackage(const QString &packageCode);

    QString TypeName() const { return m_typeName; }
    void setTypeName(const QString &typeName) { m_typeName = typeName; }
    QString FormTitle() const { return m_formTitle; }
    void setFormTitle(const QString &title) { m_formTitle = title; }
    QString code() const { return m_code; }
    QString Description() const { return m_description; }

private:
    QString m_typeName, m_formTitle, m_code, m_description;
};
