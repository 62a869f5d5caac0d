#!/usr/bin/env python3
"""Writes the Claim Form 2 layouts of Reports/ from one description of the insurer's form.

    python3 tools/render/form2layouts.py [REPORTS_FOLDER]

Every filled layout declares the 195 fields the fill addresses by position (F001 to F195)
and the formulas {@Options} (the tracking switch) and {@Client} (the hospital's client
code, for the fields some hospitals give another meaning). A "printed" layout draws the
whole form, its parts, labels, boxes and lines, with the values; its "pre-printed" twin
places the same values at the same rectangles and draws nothing else. Positions are
twips inside the band; each band is one legal page.

Run it after changing the form and commit the layouts it writes with it.
"""

import os
import sys

PAGE_W = 11520  # legal, 360 twips margins
PAGE_H = 19000  # a little under the page, so that each band starts its own page
START = "\u0161"  # start character of the barcode font's text (field 109)

# Fields that take values of two types are text ("True"/"False" for a Boolean).
INTEGER_FIELDS = {91}
BOOLEAN_FIELDS = {108}


def q(text):
    return '"' + text.replace('"', '""') + '"'


def p(n):
    return "{?F%03d}" % n


class Layout:
    def __init__(self, printed):
        self.printed = printed
        self.lines = []

    # ---- what only the printed form draws
    def box(self, x, y, w, h, width=15):
        if self.printed:
            self.lines.append("box %d %d %d %d width=%d" % (x, y, w, h, width))

    def hline(self, x, y, w, width=10):
        if self.printed:
            self.lines.append("line %d %d %d %d width=%d" % (x, y, x + w, y, width))

    def vline(self, x, y, h, width=10):
        if self.printed:
            self.lines.append("line %d %d %d %d width=%d" % (x, y, x, y + h, width))

    def label(self, x, y, w, h, text, size=7, bold=False, align=None, wrap=False, visible=None):
        if not self.printed:
            return
        opts = "size=%d" % size
        if bold:
            opts += " bold"
        if wrap:
            opts += " wrap"
        if align:
            opts += " align=" + align
        if visible:
            opts += " visible=" + q(visible)
        self.lines.append("text %d %d %d %d %s %s" % (x, y, w, h, q(text), opts))

    def part(self, y, title):
        """A part's title bar across the page."""
        self.box(0, y, PAGE_W, 260, 15)
        self.label(60, y + 30, PAGE_W - 120, 220, title, size=8, bold=True)

    # ---- what both formats place
    def value(self, x, y, w, h, expr, size=9, align=None, wrap=False, visible=None, fmt=None):
        opts = "size=%d" % size
        if wrap:
            opts += " wrap"
        if align:
            opts += " align=" + align
        if fmt:
            opts += " format=" + q(fmt)
        if visible:
            opts += " visible=" + q(visible)
        self.lines.append("field %d %d %d %d %s %s" % (x, y, w, h, q(expr), opts))

    def check(self, x, y, condition, caption=None, capw=1400):
        """A tick box: the printed form draws the box; both place the X."""
        self.box(x, y, 180, 180, 10)
        self.value(x + 20, y - 10, 160, 200, '"X"', size=9, align="center", visible=condition)
        if caption:
            self.label(x + 230, y, capw, 200, caption, size=7)

    def labelled(self, x, y, w, caption, expr, h=420, size=9, visible=None, fmt=None, wrap=False):
        """A boxed field with its caption above the value."""
        self.box(x, y, w, h, 10)
        self.label(x + 40, y + 15, w - 80, 160, caption, size=6)
        self.value(x + 60, y + 170, w - 120, h - 180, expr, size=size, visible=visible, fmt=fmt, wrap=wrap)


# ---------------------------------------------------------------------------------------
# page 1: Parts I to IV


def page_one(L, form):
    # Title and the tracking barcode.
    L.label(0, 0, 3000, 220, "Republic of the Philippines", size=7)
    L.label(0, 200, 5000, 260, "PHILIPPINE HEALTH INSURANCE CORPORATION", size=9, bold=True)
    L.label(7600, 0, 3920, 300, "CLAIM FORM 2", size=14, bold=True, align="right")
    L.label(7600, 320, 3920, 220, form["subtitle"], size=7, align="right")
    L.lines.append('barcode 5200 20 2300 500 {?F109} symbology=code128font visible="ShowTrackingNumber"')
    L.label(0, 560, 3400, 200, "Copy No.:", size=7)
    L.value(700, 540, 800, 220, "{@CopyNumber}", size=8)

    # Part I: the health care institution.
    y = 820
    L.part(y, "PART I - HEALTH CARE INSTITUTION (HCI) INFORMATION")
    y += 260
    L.labelled(0, y, 3000, "1. PhilHealth Accreditation No. (PAN)", p(1))
    L.labelled(3000, y, 1600, "2. Category", p(2))
    L.labelled(4600, y, 6920, "3. Name of Health Care Institution", p(3))
    y += 420
    L.box(0, y, PAGE_W, 640, 10)
    L.label(40, y + 15, 4000, 160, "4. Address", size=6)
    for i, n in enumerate(range(4, 9)):
        L.value(60 + (i % 3) * 3800, y + 170 + (i // 3) * 230, 3760, 220, p(n), size=8)

    # Part II: member and patient.
    y += 700
    L.part(y, "PART II - MEMBER AND PATIENT INFORMATION")
    y += 260
    L.labelled(0, y, 3200, "5. Name of Member - Last Name", p(9))
    L.labelled(3200, y, 3000, "First Name", p(10))
    L.labelled(6200, y, 2400, "Middle Name", p(11))
    L.labelled(8600, y, 2920, "6. PhilHealth Identification No. (PIN)", p(12))
    y += 420
    L.labelled(0, y, 2600, "7. Mailing Address - Street", p(13))
    L.labelled(2600, y, 2200, "Barangay", p(14))
    L.labelled(4800, y, 2400, "Municipality/City", p(15))
    L.labelled(7200, y, 1200, "Zip Code", p(17))
    L.labelled(8400, y, 3120, "8. Membership Category", p(92), size=8)
    y += 420
    L.labelled(0, y, PAGE_W, "Address on record", p(16), size=8)
    y += 420
    L.labelled(0, y, 3200, "9. Name of Patient - Last Name", p(18))
    L.labelled(3200, y, 3000, "First Name", p(19))
    L.labelled(6200, y, 2400, "Middle Name", p(20))
    L.labelled(8600, y, 1200, "10. Age", p(21))
    L.labelled(9800, y, 1720, "11. Sex", p(22))
    y += 420
    L.labelled(0, y, 3000, "12. Date of Birth", p(98))
    L.labelled(3000, y, 3000, "13. Hospital Confinement No.", p(86))
    L.labelled(6000, y, 5520, "Encoded by / Room class", "JoinValues({?F097}, ' ')", size=8)

    # Part III: the confinement.
    y += 480
    L.part(y, "PART III - CONFINEMENT INFORMATION")
    y += 260
    L.box(0, y, PAGE_W, 640, 10)
    L.label(40, y + 15, 5000, 160, "14. Admitting Diagnosis", size=6)
    L.value(60, y + 170, PAGE_W - 120, 460, p(23), size=8, wrap=True)
    y += 640
    L.labelled(0, y, 2000, "15. Date Admitted", p(24))
    L.labelled(2000, y, 1600, "Time Admitted", p(26))
    L.labelled(3600, y, 2000, "16. Date Discharged", p(25))
    L.labelled(5600, y, 1600, "Time Discharged", p(27))
    L.labelled(7200, y, 1400, "17. No. of Days", p(28))
    L.labelled(8600, y, 2920, "18. Date of Death (if expired)", p(29))
    y += 420
    L.box(0, y, PAGE_W, 420, 10)
    L.label(40, y + 15, 2000, 160, "19. Case Type", size=6)
    # The claim stores cases A to D as the codes O, I, C and D.
    for i, (letter, code) in enumerate([("A", "O"), ("B", "I"), ("C", "C"), ("D", "D")]):
        L.check(200 + i * 700, y + 200, "Trim({?F052}) = '%s'" % code, letter, capw=300)
    L.label(4300, y + 15, 1800, 160, "20. RVS Code", size=6)
    L.value(4300, y + 170, 1800, 220, p(95), size=8)
    L.label(6200, y + 15, 1800, 160, "21. Illness Code", size=6)
    L.value(6200, y + 170, 1800, 220, p(96), size=8)
    L.label(8100, y + 15, 2000, 160, "22. Date of Operation", size=6)
    L.value(8100, y + 170, 2000, 220, "{@OperationDate}", size=8)
    y += 420
    L.box(0, y, PAGE_W, 420, 10)
    L.label(40, y + 15, 2600, 160, "23. First Case Rate", size=6)
    L.value(60, y + 170, 2600, 220, p(194), size=9)
    L.label(2800, y + 15, 2600, 160, "Second Case Rate", size=6)
    L.value(2800, y + 170, 2600, 220, p(195), size=9)
    L.check(5600, y + 200, "AnyTrue({?F108}) and not {@OldTQRW}", "Package / Maternity Care Package claim", capw=2800)
    L.label(8500, y + 15, 1800, 160, "Package PF", size=6, visible="Client = 'QWFT' or Client = 'TQRW'")
    L.value(8500, y + 170, 1400, 220, "{@PackageFee}", size=8, visible="Client = 'QWFT' or (Client = 'TQRW' and not {@OldTQRW})")
    L.check(10000, y + 200, "LastValue({?F093}) = 'True'", "Cash meds", capw=1200)

    # Final diagnoses and the operations of each line.
    y += 480
    L.part(y, "24. FINAL DIAGNOSIS / ICD-10 CODES AND PROCEDURES (RVS CODES)")
    y += 260
    L.box(0, y, PAGE_W, 300, 10)
    cols = [(0, 4200, "Final Diagnosis"), (4200, 1100, "ICD-10"), (5300, 700, "Lat."),
            (6000, 2800, "Related Operation / Procedure"), (8800, 1200, "RVS Code"), (10000, 1520, "Date of Operation")]
    for x, w, t in cols:
        L.vline(x, y, 300 + 7 * 300)
        L.label(x + 40, y + 60, w - 80, 200, t, size=6, bold=True)
    L.vline(PAGE_W, y, 300 + 7 * 300)
    texts = [74, 75, 76, 77, 78, 87, 88]
    codes = [79, 80, 81, 82, 83, 89, 90]
    for k in range(7):
        ry = y + 300 + k * 300
        L.hline(0, ry, PAGE_W)
        L.value(40, ry + 40, 4120, 240, p(texts[k]), size=7)
        L.value(4240, ry + 40, 1020, 240, p(codes[k]), size=8)
        L.value(5340, ry + 40, 620, 240, p(154 + k), size=8, align="center")
        L.value(6040, ry + 40, 2720, 240, p(164 + k), size=7)
        L.value(8840, ry + 40, 1120, 240, p(174 + k), size=8)
        L.value(10040, ry + 40, 1440, 240, p(184 + k), size=8)
    y += 300 + 7 * 300
    L.hline(0, y, PAGE_W)
    # Lines 8 to 14 of the TQRW layout (its own meaning of 94 to 107).
    L.label(40, y + 20, 4000, 180, "Final diagnosis lines 8 to 14", size=6, visible="{@OldTQRW}")
    for k in range(7):
        ry = y + 200 + k * 230
        L.value(40, ry, 4120, 220, "LastValue({?F%03d})" % (94 + k), size=7, visible="{@OldTQRW}")
        L.value(4240, ry, 1020, 220, "LastValue({?F%03d})" % (101 + k), size=8, visible="{@OldTQRW}")
    y += 200 + 7 * 230
    L.box(0, y, PAGE_W, 700, 10)
    L.label(40, y + 15, 6000, 160, "All final diagnoses", size=6)
    L.value(60, y + 170, PAGE_W - 1800, 520, p(51), size=7, wrap=True)
    L.label(PAGE_W - 1700, y + 15, 1600, 160, "No. of diagnoses", size=6)
    L.value(PAGE_W - 1700, y + 170, 1600, 220, p(91), size=9, align="right")

    # Part IV: charges.
    y += 760
    L.part(y, "PART IV - HEALTH CARE INSTITUTION CHARGES")
    y += 260
    heads = [(0, 3400, "Particulars"), (3400, 2700, "Actual Charges"), (6100, 2700, "PhilHealth Benefit (HCI)"),
             (8800, 2720, "Amount Claimed from Patient")]
    L.box(0, y, PAGE_W, 300 + 6 * 260, 10)
    for x, w, t in heads:
        L.vline(x, y, 300 + 6 * 260)
        L.label(x + 40, y + 60, w - 80, 200, t, size=7, bold=True, align=None if x == 0 else "center")
    rows = ["Room and Board", "Drugs and Medicines", "X-ray / Laboratory / Others", "Operating Room Fee",
            "Drugs and supplies bought outside"]
    for k, title in enumerate(rows):
        ry = y + 300 + k * 260
        L.hline(0, ry, PAGE_W)
        L.label(60, ry + 40, 3300, 220, title, size=7)
        L.value(3440, ry + 30, 2620, 220, p(30 + k), size=8, align="right")
        L.value(6140, ry + 30, 2620, 220, p(35 + k), size=8, align="right")
        L.value(8840, ry + 30, 2620, 220, "{@Patient%d}" % (k + 1), size=8, align="right")
    ry = y + 300 + 5 * 260
    L.hline(0, ry, PAGE_W, 15)
    L.label(60, ry + 40, 3300, 220, "TOTAL", size=7, bold=True)
    L.value(3440, ry + 30, 2620, 220, p(45), size=8, align="right")
    L.value(6140, ry + 30, 2620, 220, p(46), size=8, align="right")
    L.value(8840, ry + 30, 2620, 220, "{@PatientTotal}", size=8, align="right")
    y += 300 + 6 * 260 + 60
    # The TQRW deductions: HMO shares and discounts per category.
    L.label(60, y, 3000, 200, "Less HMO / Discount", size=7, bold=True, visible="{@OldTQRW}")
    for k in range(4):
        L.value(3440 + k * 1500, y, 1400, 200, "'HMO ' & LastValue({?F%03d})" % (110 + k), size=7,
                visible="{@OldTQRW}")
        L.value(3440 + k * 1500, y + 210, 1400, 200, "'Disc. ' & LastValue({?F%03d})" % (115 + k), size=7,
                visible="{@OldTQRW}")
    L.value(9440, y, 2000, 200, "'HMO total ' & LastValue({?F114})", size=7, visible="{@OldTQRW}")
    L.value(9440, y + 210, 2000, 200, "'Disc. total ' & LastValue({?F119})", size=7, visible="{@OldTQRW}")
    # One hospital's further items of the forms period.
    for k, (n, cap) in enumerate([(111, "Pay option"), (112, "Payee"), (114, "Blood component"), (115, "ER"),
                                  (116, "Package"), (118, "Procedure dates"), (120, "Dialysis"), (121, "Blood bags")]):
        L.value((k % 4) * 2880, y + (k // 4) * 210, 2860, 200, "'%s: ' & LastValue({?F%03d})" % (cap, n), size=6,
                visible="Client = 'ZPOF'")
    for k, (n, cap) in enumerate([(113, "Hemodialysis"), (117, "Special revenue"), (119, "Hide doctors")]):
        L.value(k * 2880, y + 420, 2860, 200, "'%s: ' & LastValue({?F%03d})" % (cap, n), size=6,
                visible="Client = 'ZPOF'")


# ---------------------------------------------------------------------------------------
# page 2: professional fees and the certification


def doctor_block(L, y, number, title, f, date_expr, hmo=None, date_caption="Date Performed", visible=None):
    """One doctor block: name, texts, services, date, fees."""
    L.box(0, y, PAGE_W, 1600, 10)
    L.label(40, y + 15, 4000, 180, "%s. %s" % (number, title), size=7, bold=True)
    L.labelled(0, y + 200, 4600, "Name of Professional", p(f[0]), visible=visible)
    L.labelled(4600, y + 200, 3460, "Accreditation No.", p(f[1]), visible=visible)
    if f[2]:
        L.labelled(8060, y + 200, 3460, "TIN / Other", p(f[2]), visible=visible)
    L.box(0, y + 620, 8060, 980, 10)
    L.label(40, y + 635, 3000, 160, "Services Performed", size=6)
    L.value(60, y + 790, 7940, 800, p(f[3]), size=7, wrap=True, visible=visible)
    L.labelled(8060, y + 620, 3460, date_caption, date_expr, h=420, size=8, visible=visible)
    L.box(8060, y + 1040, 3460, 560, 10)
    for k, (cap, n) in enumerate([("Actual PF", f[4]), ("PhilHealth Benefit", f[5]), ("Amount from Patient", f[6])]):
        L.label(8100, y + 1060 + k * 180, 1700, 160, cap, size=6)
        L.value(9700, y + 1060 + k * 180, 1780, 180, p(n), size=7, align="right", visible=visible)
    if hmo:
        L.value(4600, y + 15, 3400, 180, "'HMO ' & LastValue({?F%03d}) & '   FD ' & LastValue({?F%03d})" % hmo,
                size=7, visible="{@OldTQRW}")


def page_two(L, form):
    y = 0
    L.part(y, "PART V - PROFESSIONAL FEES / CHARGES")
    y += 300
    doctor_block(L, y, "25", "Attending Physician", [53, 54, 55, 56, 57, 58, 59], "{@PhysicianDate}", hmo=(120, 121))
    L.value(9000, y + 15, 2480, 180, "LastValue({?F094})", size=7, align="right", visible="Client = 'TWZ'")
    y += 1660
    doctor_block(L, y, "26", "Surgeon", [60, 61, 62, 63, 64, 65, 66], "{@SurgeonDate}", hmo=(122, 123))
    y += 1660
    doctor_block(L, y, "27", "Anesthesiologist", [67, 68, 69, 70, 71, 72, 73], "{@AnesthesiologistDate}",
                 hmo=(124, 125))
    y += 1660
    # The fill writes the cardiologist only for an admission of the forms period: a layout that
    # no such admission is printed on has no cardiologist block.
    if form["cardiologist"]:
        doctor_block(L, y, "28", "Cardiologist", [101, 102, None, 103, 104, 105, 106], "{?F107}",
                     visible="not {@OldTQRW}")
        y += 1660

    # Part VI: the certification.
    L.part(y, "PART VI - CERTIFICATION OF HEALTH CARE INSTITUTION")
    y += 260
    L.box(0, y, PAGE_W, 1900, 10)
    L.label(60, y + 40, PAGE_W - 120, 420,
            "I certify that the services rendered were recorded in the patient's chart and health care institution "
            "records and that the herein information given are true and correct.", size=7, wrap=True)
    L.hline(600, y + 1000, 4800)
    L.value(600, y + 760, 4800, 240, p(48), size=9, align="center")
    L.label(600, y + 1020, 4800, 180, "Signature over Printed Name of Authorized HCI Representative", size=6,
            align="center")
    L.hline(600, y + 1500, 4800)
    L.value(600, y + 1260, 4800, 240, p(50), size=9, align="center")
    L.label(600, y + 1520, 4800, 180, "Official Capacity / Designation", size=6, align="center")
    L.hline(6400, y + 1000, 2400)
    L.value(6400, y + 760, 2400, 240, p(49), size=9, align="center")
    L.label(6400, y + 1020, 2400, 180, "Date Signed", size=6, align="center")
    L.label(9100, y + 700, 2300, 180, "Hospital claim?", size=6)
    L.check(9100, y + 900, "LastValue({?F085}) = 'Y'", "Yes", capw=500)
    L.check(9900, y + 900, "LastValue({?F085}) = 'N'", "No", capw=500)
    L.value(9100, y + 1260, 2300, 240, p(84), size=8)
    # The TQRW copy and form numbers.
    L.value(6400, y + 1260, 2400, 240, "'Copy ' & LastValue({?F108}) & '   Form ' & LastValue({?F109})", size=7,
            visible="{@OldTQRW}")
    y += 1960
    L.label(0, y, PAGE_W, 200, form["footer"], size=6, align="center")


# ---------------------------------------------------------------------------------------
# page 3 of the case-rate layout: the confinement details


def confinement_page(L):
    y = 0
    L.part(y, "PART VII - CONFINEMENT DETAILS (ALL CASE RATES)")
    y += 300
    L.box(0, y, PAGE_W, 1400, 10)
    L.label(40, y + 20, 6000, 180, "29. Was patient referred by another Health Care Institution (HCI)?", size=7)
    L.check(6200, y + 20, "FirstValue({?F111}) = 'True'", "YES", capw=500)
    L.check(7200, y + 20, "FirstValue({?F111}) = 'False'", "NO", capw=500)
    L.labelled(0, y + 260, 3800, "Name of Referral HCI", "FirstValue({?F112})", size=8)
    L.labelled(3800, y + 260, 4200, "Address", "FirstValue({?F113})", size=7)
    L.labelled(8000, y + 260, 3520, "Reason/s for Referral", "FirstValue({?F114})", size=7)
    L.label(40, y + 720, 3000, 180, "30. Patient Disposition", size=7)
    for k, (code, cap) in enumerate([("I", "Improved"), ("R", "Recovered"), ("H", "Home/Discharged Against Medical Advise"),
                                     ("A", "Absconded"), ("E", "Expired"), ("T", "Transferred/Referred")]):
        L.check(200 + (k % 3) * 3800, y + 920 + (k // 3) * 230, "FirstValue({?F110}) = '%s'" % code, cap, capw=3400)
    y += 1460
    L.box(0, y, PAGE_W, 420, 10)
    L.label(40, y + 20, 3000, 180, "31. Type of Accommodation", size=7)
    L.check(3200, y + 20, "FirstValue({?F115}) = 'P'", "Private", capw=1000)
    L.check(4800, y + 20, "FirstValue({?F115}) = 'N'", "Non-Private (Charity/Service)", capw=3000)
    y += 480
    L.part(y, "32. SPECIAL CONSIDERATIONS - repetitive procedures and session dates [mm-dd-yyyy]")
    y += 260
    procs = ["Hemodialysis", "Peritoneal Dialysis", "Radiotherapy (LINAC)", "Radiotherapy (COBALT)",
             "Blood Transfusion", "Brachytherapy", "Chemotherapy", "Simple Debridement"]
    L.box(0, y, PAGE_W, 8 * 260 + 40, 10)
    for k, cap in enumerate(procs):
        ry = y + 20 + k * 260
        L.check(100, ry, "FirstValue({?F%03d}) = 'True'" % (116 + k), cap, capw=2600)
        L.value(3000, ry - 10, 8440, 240, "FirstValue({?F%03d})" % (124 + k), size=7)
    y += 8 * 260 + 100
    L.labelled(0, y, 3800, "33. Z-Benefit Package Code", p(132))
    L.box(3800, y, 7720, 420, 10)
    L.label(3840, y + 15, 2400, 160, "34. TB DOTS Package", size=6)
    L.check(3900, y + 200, "{?F147} = 'I'", "Intensive Phase", capw=1500)
    L.check(5700, y + 200, "{?F147} = 'M'", "Maintenance Phase", capw=1500)
    L.label(7600, y + 15, 2400, 160, "35. Laboratory No. (HIV/AIDS)", size=6)
    L.value(7600, y + 170, 3800, 220, p(149), size=8)
    y += 480
    L.box(0, y, PAGE_W, 700, 10)
    L.label(40, y + 15, 9000, 180, "36. Animal Bite Package (dates [mm-dd-yyyy] when the doses were given)", size=7)
    for k, cap in enumerate(["Day 0 ARV", "Day 3 ARV", "Day 7 ARV", "RIG", "Others (Specify)"]):
        L.label(100 + k * 2280, y + 240, 2200, 180, cap, size=6)
        L.value(100 + k * 2280, y + 420, 2200, 240, "{@AB%d}" % k, size=8)
    y += 760
    L.box(0, y, PAGE_W, 700, 10)
    L.label(40, y + 15, 9000, 180, "37. Maternity Care Package (four dates [mm-dd-yyyy] of pre-natal check-ups)", size=7)
    for k in range(4):
        L.label(100 + k * 2850, y + 240, 2700, 180, "%d :" % (k + 1), size=6)
        L.value(100 + k * 2850, y + 420, 2700, 240, "{@MCP%d}" % k, size=8)
    y += 760
    L.box(0, y, PAGE_W, 1500, 10)
    L.label(40, y + 15, 6000, 180, "38. Newborn Care Package", size=7)
    L.check(200, y + 240, "{?F148} = 'E'", "Essential Newborn Care", capw=2600)
    L.check(3400, y + 240, "{?F148} = 'N'", "Newborn Screening Test", capw=2600)
    L.check(6600, y + 240, "{?F148} = 'H'", "Newborn Hearing Screening Test", capw=3000)
    L.label(40, y + 520, 6000, 180, "For Essential Newborn Care (check applicable boxes)", size=7)
    steps = ["Immediate drying of newborn", "Early skin-to-skin contact", "Timely cord clamping", "Eye prophylaxis",
             "Weighing of the newborn", "Vitamin K administration", "BCG vaccination",
             "Non-separation of mother/baby (breastfeeding)", "Hepatitis B vaccination"]
    for k, cap in enumerate(steps):
        L.check(200 + (k % 3) * 3800, y + 760 + (k // 3) * 240, "{?F%03d} = '1'" % (138 + k), cap, capw=3500)


# ---------------------------------------------------------------------------------------


def formulas(acr):
    f = [("Options", "BooleanVar ShowTrackingNumber:=false"),
         ("Client", 'StringVar Client:=""'),
         # The TQRW layout of the old period: copy and form numbers in 108 and 109.
         ("OldTQRW", 'Client = "TQRW" and (LastValue({?F109}) = "1" or LastValue({?F109}) = "2")'),
         ("CopyNumber", 'if Client = "TWZ" or Client = "TQRW" or Client = "TWK" then "" else LastValue({?F094})'),
         # A TWK physician's date goes where the physician's date goes.
         ("PhysicianDate", 'if Client = "TWK" then ValueNotStartingWith({?F109}, "%s") else ""' % START),
         ("SurgeonDate", "if {@OldTQRW} then FirstValue({?F099}) else LastValue({?F099})"),
         ("AnesthesiologistDate", "if {@OldTQRW} then FirstValue({?F100}) else LastValue({?F100})"),
         # 93: the surgeon's operation date (text) and the cash-meds flag ("True"/"False").
         ("OperationDate", 'if FirstValue({?F093}) = "True" or FirstValue({?F093}) = "False" then "" '
                           'else FirstValue({?F093})'),
         ("PackageFee", "LastValue({?F110})")]
    for k in range(1, 6):
        f.append(("Patient%d" % k, "LastValue({?F%03d})" % (39 + k)))
    f.append(("PatientTotal", "LastValue({?F047})"))
    if acr:
        # An untouched picker's 01-01-1900 prints blank.
        for k in range(5):
            f.append(("AB%d" % k, 'if FirstValue({?F%03d}) = "01-01-1900" then "" else FirstValue({?F%03d})'
                      % (133 + k, 133 + k)))
        for k in range(4):
            f.append(("MCP%d" % k, 'if FirstValue({?F%03d}) = "01-01-1900" then "" else FirstValue({?F%03d})'
                      % (150 + k, 150 + k)))
    return ["formula {@%s} %s" % (name, q(text)) for name, text in f]


def parameters():
    out = []
    for n in range(1, 196):
        t = "integer" if n in INTEGER_FIELDS else "boolean" if n in BOOLEAN_FIELDS else "text"
        out.append("parameter F%03d type=%s" % (n, t))
    return out


def filled(name, form, printed, acr=False):
    head = ["# Claim Form 2, %s (%s). Written by tools/render/form2layouts.py: edit the generator, not this file."
            % (form["subtitle"], "printed" if printed else "pre-printed"),
            'report "%s"' % name,
            "page size=legal orientation=portrait margins=360,360,360,360",
            "font Arial 9"]
    head += parameters()
    head += formulas(acr)
    pages = []
    L1 = Layout(printed)
    page_one(L1, form)
    pages.append(("groupHeader1", L1))
    L2 = Layout(printed)
    page_two(L2, form)
    pages.append(("detail", L2))
    if acr:
        L3 = Layout(printed)
        confinement_page(L3)
        pages.append(("reportFooter", L3))
    # One row without columns: the group header, the detail and the report footer each take
    # a page of their own.
    body = ["group 1"]
    for band, L in pages:
        body.append("band %s height=%d" % (band, PAGE_H))
        body += [l for l in L.lines if l]
    return "\n".join(head + body) + "\n"


def blank(name, title, printed_fields, signatory=False):
    """A blank form: the hospital header (fields 1 to 8) or the signatory (1 and 2) only."""
    L = Layout(True)
    head = ["# %s. Written by tools/render/form2layouts.py: edit the generator, not this file." % title,
            'report "%s"' % name,
            "page size=legal orientation=portrait margins=360,360,360,360",
            "font Arial 9"]
    if signatory:
        head += ["parameter SIGNATORY type=text", "parameter CAPACITY type=text"]
    else:
        head += ["parameter F%03d type=text" % n for n in range(1, 9)]
    L.label(0, 0, PAGE_W, 300, title, size=14, bold=True, align="center")
    L.label(0, 320, PAGE_W, 220, "PHILIPPINE HEALTH INSURANCE CORPORATION", size=8, align="center")
    y = 700
    if not signatory:
        L.part(y, "PART I - HEALTH CARE INSTITUTION (HCI) INFORMATION")
        y += 260
        L.labelled(0, y, 3000, "1. PhilHealth Accreditation No. (PAN)", p(1))
        L.labelled(3000, y, 1600, "2. Category", p(2))
        L.labelled(4600, y, 6920, "3. Name of Health Care Institution", p(3))
        y += 420
        L.box(0, y, PAGE_W, 640, 10)
        L.label(40, y + 15, 4000, 160, "4. Address", size=6)
        for i, n in enumerate(range(4, 9)):
            L.value(60 + (i % 3) * 3800, y + 170 + (i // 3) * 230, 3760, 220, p(n), size=8)
        y += 700
    for part in printed_fields:
        L.part(y, part[0])
        y += 260
        for cap in part[1]:
            L.box(0, y, PAGE_W, 420, 10)
            L.label(40, y + 15, PAGE_W - 80, 160, cap, size=6)
            y += 420
        y += 80
    if signatory:
        y += 400
        L.hline(3000, y + 300, 5520)
        L.value(3000, y + 60, 5520, 240, "{?SIGNATORY}", size=9, align="center")
        L.label(3000, y + 320, 5520, 180, "Signature over Printed Name of Authorized HCI Representative", size=6,
                align="center")
        L.hline(3000, y + 900, 5520)
        L.value(3000, y + 660, 5520, 240, "{?CAPACITY}", size=9, align="center")
        L.label(3000, y + 920, 5520, 180, "Official Capacity / Designation", size=6, align="center")
    return "\n".join(head + ["band detail height=%d" % PAGE_H] + L.lines) + "\n"


FILLED = [
    # name, subtitle, printed, case-rate, cardiologist (a forms-period admission can be printed on the
    # printed layout: the maternity kind prints its own layout only before the forms period, and the
    # case-rate layout only a case-rate admission; a pre-printed twin places what its printed layout
    # places)
    ("NewClaim", "Standard form (old layout)", True, False, True),
    ("NewClaim_Old", "Standard form (old layout)", False, False, True),
    ("NewClaimWithICD", "Standard form with ICD-10 codes", True, False, True),
    ("NewClaimWithICD_PrePrinted", "Standard form with ICD-10 codes", False, False, True),
    ("NewClaimMaternity", "Maternity Care Package", True, False, False),
    ("NewClaimMaternity_Preprinted", "Maternity Care Package", False, False, False),
    ("NewClaimTBDots", "TB-DOTS Package", True, False, True),
    ("NewClaimTBDotsPreprinted", "TB-DOTS Package", False, False, True),
    ("NewClaimForm2", "Revised form", True, False, True),
    ("NewClaimForm2_Preprinted", "Revised form", False, False, True),
    ("NewClaimForm2_2", "Revised form #2", True, False, True),
    ("NewClaimForm2_Preprinted_2", "Revised form #2", False, False, True),
    ("NewClaimForm2_3", "Revised form #3", True, False, True),
    ("NewClaimForm2_Preprinted_3", "Revised form #3", False, False, True),
    ("NewClaimForm2ACR", "All Case Rates", True, True, False),
]

BLANKS = [
    ("BlankForm2", "CLAIM FORM 2 (OLD FORMAT)", [
        ("PART II - MEMBER AND PATIENT INFORMATION", ["Name of Member", "PhilHealth Identification No.",
                                                      "Mailing Address", "Name of Patient", "Age / Sex"]),
        ("PART III - CONFINEMENT INFORMATION", ["Admitting Diagnosis", "Date / Time Admitted",
                                                "Date / Time Discharged", "Final Diagnosis", "ICD-10 Codes"]),
        ("PART IV - HCI CHARGES", ["Room and Board", "Drugs and Medicines", "X-ray / Laboratory / Others",
                                   "Operating Room", "Total"]),
        ("PART V - PROFESSIONAL FEES", ["Attending Physician", "Surgeon", "Anesthesiologist"]),
        ("PART VI - CERTIFICATION", ["Signature over Printed Name", "Official Capacity", "Date Signed"])], False),
    ("NewClaimWithICDBlank", "CLAIM FORM 2 (NEW FORMAT)", [
        ("PART II - MEMBER AND PATIENT INFORMATION", ["Name of Member", "PhilHealth Identification No. (PIN)",
                                                      "Membership Category", "Name of Patient", "Age / Sex / Birth"]),
        ("PART III - CONFINEMENT INFORMATION", ["Admitting Diagnosis", "Date / Time Admitted",
                                                "Date / Time Discharged", "Case Type / RVS Code"]),
        ("FINAL DIAGNOSIS AND ICD-10 CODES", ["1.", "2.", "3.", "4.", "5."]),
        ("PART IV - HCI CHARGES", ["Room and Board", "Drugs and Medicines", "X-ray / Laboratory / Others",
                                   "Operating Room", "Total"]),
        ("PART V - PROFESSIONAL FEES", ["Attending Physician", "Surgeon", "Anesthesiologist"]),
        ("PART VI - CERTIFICATION", ["Signature over Printed Name", "Official Capacity", "Date Signed"])], False),
    ("BlankForm4", "FORM IV - HEALTH CARE INSTITUTION CHARGES", [
        ("CHARGES", ["Room and Board", "Drugs and Medicines", "X-ray / Laboratory / Others", "Operating Room",
                     "Total Actual Charges", "PhilHealth Benefit", "Amount Claimed from Patient"]),
        ("CERTIFICATION", ["Signature over Printed Name", "Official Capacity", "Date Signed"])], False),
    ("ClaimNewPart4", "PART IV - CERTIFICATION OF CONSUMPTION OF BENEFITS", [
        ("PART IV - CONSUMPTION OF BENEFITS", ["Total Actual Charges", "PhilHealth Benefit",
                                               "Amount Paid by the Member/Patient", "Purchases outside the HCI"])],
     True),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "Reports")
    for name, subtitle, printed, acr, cardiologist in FILLED:
        form = {"subtitle": subtitle, "footer": "Claim Form 2 - " + subtitle, "cardiologist": cardiologist}
        with open(os.path.join(folder, name + ".rpt"), "w", encoding="utf-8") as out:
            out.write(filled(name, form, printed, acr))
    for name, title, parts, signatory in BLANKS:
        with open(os.path.join(folder, name + ".rpt"), "w", encoding="utf-8") as out:
            out.write(blank(name, title, parts, signatory))


if __name__ == "__main__":
    main()
