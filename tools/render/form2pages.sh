#!/bin/sh
# Renders every Claim Form 2 layout page, filled from its demo claim, and every blank form,
# into docs/forms/ for the review: LAYOUT-PAGE.png. Needs the demo database (a first start
# of the program makes it).
#   tools/render/form2pages.sh BUILD_FOLDER DEMO_DATABASE_FOLDER
set -e
build=${1:-build}
data=${2:-$HOME/.local/share/Zelkra/Solvanta}
render="$build/tools/render/solvanta_render"
out=docs/forms
mkdir -p "$out"
show='{@Options}=BooleanVar ShowTrackingNumber:=true'
# layout claim kind
while read -r layout claim kind; do
    "$render" --sqlite "$data" --fill "$claim" --kind "$kind" --reports Reports --formula "$show" \
        --png "$out/$layout-%1.png"
done <<'LIST'
NewClaim 2008000101 1
NewClaim_Old 2008000101 2
NewClaimWithICD 2008000101 3
NewClaimWithICD_PrePrinted 2008000101 4
NewClaimMaternity 2008000101 5
NewClaimMaternity_Preprinted 2008000101 6
NewClaimTBDots 2010000201 7
NewClaimTBDotsPreprinted 2010000201 8
NewClaimForm2 2010000201 3
NewClaimForm2_Preprinted 2010000201 4
NewClaimForm2_2 2010000201 10
NewClaimForm2_Preprinted_2 2010000201 9
NewClaimForm2_3 2010000201 12
NewClaimForm2_Preprinted_3 2010000201 11
NewClaimForm2ACR 2024000302 3
LIST
# The blank forms as the program prints them: the hospital header (kinds 1 to 3) or the
# signatory (kinds 4 and 5) written in.
while read -r blank kind; do
    "$render" --sqlite "$data" --blank "$kind" --reports Reports --png "$out/$blank-%1.png"
done <<'LIST'
BlankForm2 1
NewClaimWithICDBlank 2
BlankForm4 3
Part4And5 4
ClaimNewPart4 5
LIST
