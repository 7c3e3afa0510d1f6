#!/usr/bin/env bash
# The emulator of the write-fault tests: write_faults.sh WINE TESTS.exe ARGS...
# As root it gives the Windows test, through environment variables, folders
# with real faults in them: a small tmpfs that the test can have filled, and
# a folder on a filesystem that takes chattr +i, and a folder seen read-only
# through a bind mount whose files the test puts in through a writable
# view of the same folder. While the test runs it serves
# the test's requests (fill the disk, punch a hole, set or clear the immutable
# flag), which a Windows program under Wine cannot make itself: the test
# writes a request file, this script does it and answers in a status file.
# Every mount and flag is undone when it ends, and also when it starts, for
# what a killed run left behind. Without root the test is skipped (exit 77).
set -uo pipefail

# Listing the tests needs no faults.
if [ -z "${VORLIN_FAULT_ROOT:-}" ] || [[ " $* " == *" --gtest_list_tests "* ]]; then
    exec "$@"
fi
root=$VORLIN_FAULT_ROOT
full="$root/full"
immutable="$root/immutable"
requests="$root/requests"
server=

skip() {
    echo "Skipped: $*"
    exit 77
}

cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    server=
    [ -d "$root" ] || return 0
    # Flags first: an immutable file can be neither removed nor unmounted away.
    find "$root" -xdev -type f -exec chattr -i {} + 2>/dev/null
    [ -d "$immutable" ] && find "$immutable" -type f -exec chattr -i {} + 2>/dev/null
    local mount
    findmnt -rn -o TARGET | grep -F "$root/" | sort -r | while read -r mount; do
        umount "$mount" 2>/dev/null || umount -l "$mount"
    done
    rm -rf "$root"
}

# A name of a file in one of the fault folders, nothing else.
fault_file() {
    local folder=$1 name=$2
    [[ $name =~ ^[A-Za-z0-9._-]+$ ]] || { echo "bad file name: $name"; return 1; }
    echo "$folder/$name"
}

# Does one request: fill | punch FILE OFFSET LENGTH | immutable FILE | mutable FILE.
perform() {
    local verb=$1 file
    case $verb in
    fill)
        # Whole pages until none is left, then confirm that none is.
        dd if=/dev/zero of="$full/filler" bs=4096 status=none 2>/dev/null
        [ "$(stat -f -c %a "$full")" -eq 0 ] || { echo "the tmpfs still has room"; return 1; }
        ;;
    punch)
        file=$(fault_file "$full" "$2") || return 1
        fallocate --punch-hole --offset "$3" --length "$4" "$file"
        ;;
    immutable)
        file=$(fault_file "$immutable" "$2") || return 1
        chattr +i "$file"
        ;;
    mutable)
        file=$(fault_file "$immutable" "$2") || return 1
        chattr -i "$file"
        ;;
    *)
        echo "unknown request: $verb"
        return 1
        ;;
    esac
}

# Answers each NAME.request with NAME.status: the exit status on the first
# line, then what the command said. Both files appear whole (renamed into
# place). Ends with the script, even when that is killed.
serve_requests() {
    local script=$1 request name result status
    while kill -0 "$script" 2>/dev/null; do
        for request in "$requests"/*.request; do
            [ -e "$request" ] || continue
            name=${request%.request}
            read -r -a words < <(tr -d '\r' <"$request")
            rm -f "$request"
            result=$(perform "${words[@]}" 2>&1)
            status=$?
            printf '%s\n%s\n' "$status" "$result" >"$name.answer"
            mv "$name.answer" "$name.status"
        done
        sleep 0.02
    done
}

windows_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

[ "$(id -u)" -eq 0 ] || skip "the write-fault tests need root, to mount a tmpfs and set chattr +i (running as uid $(id -u))"

cleanup
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
mkdir -p "$full" "$immutable" "$requests" || exit 1

mount -t tmpfs -o size=2m,mode=0777 vorlin-write-faults "$full" 2>/dev/null ||
    skip "cannot mount a tmpfs here (mount -t tmpfs failed)"
export VORLIN_FAULT_FULL
VORLIN_FAULT_FULL=$(windows_path "$full")

# chattr +i: the build tree's own filesystem when it takes the flag (ext4
# does, tmpfs and overlayfs do not), otherwise an ext4 image loop-mounted.
takes_immutable() {
    local probe="$immutable/probe"
    : >"$probe" && chattr +i "$probe" 2>/dev/null && chattr -i "$probe" && rm -f "$probe"
}
if ! takes_immutable; then
    rm -f "$immutable/probe"
    truncate -s 8M "$root/ext4.img" && mkfs.ext4 -q -F "$root/ext4.img" >/dev/null 2>&1 &&
        mount -o loop "$root/ext4.img" "$immutable" 2>/dev/null && takes_immutable
fi
if takes_immutable; then
    export VORLIN_FAULT_IMMUTABLE
    VORLIN_FAULT_IMMUTABLE=$(windows_path "$immutable")
else
    echo "Neither the build tree's filesystem nor a loop-mounted ext4 image takes chattr +i here"
fi

# The same folder twice: writable, and through a bind mount remounted read-only.
writable="$root/writable"
readonly="$root/readonly"
mkdir -p "$writable" "$readonly"
if mount --bind "$writable" "$readonly" 2>/dev/null && mount -o remount,bind,ro "$readonly" 2>/dev/null; then
    export VORLIN_FAULT_WRITABLE VORLIN_FAULT_READONLY
    VORLIN_FAULT_WRITABLE=$(windows_path "$writable")
    VORLIN_FAULT_READONLY=$(windows_path "$readonly")
else
    echo "Cannot bind-mount a folder read-only here"
fi

export VORLIN_FAULT_REQUESTS
VORLIN_FAULT_REQUESTS=$(windows_path "$requests")
serve_requests $$ </dev/null >/dev/null 2>&1 &
server=$!

log="$root.log"
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
# A case GoogleTest skipped (a fault this machine cannot make) is a skip for CTest.
[ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \]' "$log" && status=77
rm -f "$log"
exit "$status"
