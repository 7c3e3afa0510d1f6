#!/bin/sh
# A project's build: patched.smc from a clean original.smc, expanded to 4 MiB
# unless it is already, every picture of pictures.txt (lines "ENTRY PLACE
# PICTURE", PLACE in-place, free or an address; PICTURE a PNG or a bitmap)
# compressed, placed and pointed to, then every enemy of enemies.txt,
# if there is one (lines "ENTRY PALETTE NAME", the first enemy of that name),
# given that entry's picture in that palette.
cp original.smc patched.smc || exit
if vorlin-cli expand patched.smc --dry-run >/dev/null 2>&1; then
    vorlin-cli expand patched.smc || exit
fi
while read -r entry place picture || [ -n "$entry" ]; do
    vorlin-cli import patched.smc "$entry" "$picture" --at "$place" || exit
done < pictures.txt
[ -f enemies.txt ] || exit 0
enemies=$(vorlin-cli enemies patched.smc) || exit
while read -r entry palette name || [ -n "$entry" ]; do
    enemy=$(printf '%s\n' "$enemies" | awk -F '\t' -v name="$name" '$2 == name { print $1; exit }')
    [ -n "$enemy" ] || { echo "no enemy named $name" >&2; exit 1; }
    vorlin-cli enemy patched.smc "$enemy" --picture "$entry" --palette "$palette" || exit
done < enemies.txt
