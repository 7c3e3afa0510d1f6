#!/bin/sh
# A project's build: patched.smc from a clean original.smc, expanded to 4 MiB,
# every picture of pictures.txt (lines "ENTRY PLACE PICTURE", PLACE in-place,
# free or an address) compressed, placed and pointed to.
cp original.smc patched.smc || exit
vorlin-cli expand patched.smc || exit
while read -r entry place picture || [ -n "$entry" ]; do
    vorlin-cli import patched.smc "$entry" "$picture" --at "$place" || exit
done < pictures.txt
