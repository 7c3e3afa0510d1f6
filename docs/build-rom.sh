#!/bin/sh
# A project's build: patched.smc from a clean original.smc, every picture of
# pictures.txt (lines "ENTRY ADDRESS SIZE PICTURE") inserted and pointed to.
cp original.smc patched.smc || exit
while read -r entry address size picture; do
    vorlin-cli insert patched.smc "$picture" --at "$address" || exit
    vorlin-cli set patched.smc "$entry" --pointer "$address" --size "$size" || exit
done < pictures.txt
