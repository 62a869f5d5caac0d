#pragma once

#include "platform/ui/form.h"

#include <QVariant>

namespace report {
class CRViewer;
}

// The Claim Form 2 window: shows the form 2 report its caller prepared (no catalogue,
// no relocation, no export). Its print button is the one place the copy lock applies.
class frmViewForm2 : public ui::Form
{
    Q_OBJECT
public:
    explicit frmViewForm2(QWidget *parent = nullptr);

    report::CRViewer *CRViewer1 = nullptr;

    // Given and read back as variants, held as a 16-bit number and text.
    QVariant WhatReport() const { return m_whatReport; }
    void setWhatReport(const QVariant &value) { m_whatReport = qint16(value.toInt()); }
    qint16 Form2Type() const { return m_form2Type; }
    void setForm2Type(qint16 value) { m_form2Type = value; }
    QVariant IdNum() const { return m_idNum; }
    void setIdNum(const QVariant &value) { m_idNum = value.toString(); }
    void setIndex(const QVariant &value) { m_index = value.toString(); }

    // Whether the claim's printed copies (Form2Printed, kept by the form) hold the copy number.
    bool WithForm2Printed();
    // The hospital setting IsAllowLockedFormsPrinting, given by the caller.
    void setLockedFormsPrinting(bool on) { m_locked = on; }
    bool lockedFormsPrinting() const { return m_locked; }
    // Whether the last showing sent the form to the printer.
    bool printed() const { return m_printed; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // The print button: the copy lock decides here whether the control prints. Without a
    // lock the control prints as it does by itself.
    virtual void CRViewer1_PrintButtonClicked(bool &UseDefault);
    QString index() const { return m_index; }

private:
    qint16 m_whatReport = 0;
    qint16 m_form2Type = 0;
    QString m_idNum;
    QString m_index;
    QString m_printedCopies; // Form2Printed of the claim as last read
    bool m_printed = false;
    bool m_locked = false;

    // Prints the shown form; closes the window when the job went out.
    bool printAndClose();
};
