#!/bin/sh
# fetch-source.sh PACKAGE VERSION SUITE DIR: unpacks version VERSION of the Debian source package
# PACKAGE, as release SUITE has it, into DIR/PACKAGE-*. It comes through apt, which checks it
# against the release's signed index, from the archive this machine's own apt configuration
# names, without changing that configuration: the sources list, package lists and downloads live
# under DIR. A named version from a named release, so that what is built from it is the same
# whichever release the machine runs.
set -eu
package=$1
version=$2
suite=$3
dir=$(mkdir -p "$4" && cd "$4" && pwd)

fail() {
    echo "fetch-source: cannot get $package $version's source from $suite at ${mirror:-no archive}: $1" >&2
    exit 1
}
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '/^URIs:/ {print $2} /^deb / {for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) {print $i; break}}' |
    grep -E '/debian/?$' | head -n 1) || true
[ -n "$mirror" ] || fail "the apt configuration names no Debian archive"
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" >"$dir/apt/sources.list"
private="-o Dir::Etc::SourceList=$dir/apt/sources.list -o Dir::Etc::SourceParts=/dev/null
 -o Dir::State::Lists=$dir/apt/lists -o Dir::Cache=$dir/apt/cache -o Debug::NoLocking=1"
# As root, apt would hand the download to its _apt user, who cannot write to these folders.
[ "$(id -u)" -eq 0 ] && private="$private -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $private update -qq >"$dir/apt/log" 2>&1 || fail "$(tail -n 1 "$dir/apt/log")"
# apt-get source runs as the caller and unpacks in the current folder.
# shellcheck disable=SC2086
(cd "$dir" && apt-get $private source -qq "$package=$version" >"$dir/apt/log" 2>&1) ||
    fail "$(tail -n 1 "$dir/apt/log")"
ls -d "$dir/$package-${version%-*}/"
