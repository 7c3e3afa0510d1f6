#!/bin/sh
# A project's build: patched.smc from a clean original.smc, expanded to 4 MiB
# unless it is already, every picture of pictures.txt (lines "ENTRY PLACE
# PICTURE", PLACE in-place, free or an address; PICTURE an indexed PNG or a
# bitmap) compressed, placed and pointed to.
cp original.smc patched.smc || exit
if vorlin-cli expand patched.smc --dry-run >/dev/null 2>&1; then
    vorlin-cli expand patched.smc || exit
fi
while read -r entry place picture || [ -n "$entry" ]; do
    vorlin-cli import patched.smc "$entry" "$picture" --at "$place" || exit
done < pictures.txt
