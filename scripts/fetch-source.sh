#!/bin/sh
# fetch-source.sh PACKAGE DIR: unpacks the Debian source package PACKAGE into DIR/PACKAGE-*
# through apt, from the archive this machine's own apt configuration names, without changing
# that configuration: the sources list, package lists and downloads live under DIR.
set -eu
package=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)

mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '/^URIs:/ {print $2} /^deb / {for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) {print $i; break}}' |
    grep -E '/debian/?$' | head -n 1)
[ -n "$mirror" ] || { echo "fetch-source: no Debian archive in the apt configuration" >&2; exit 1; }
. /etc/os-release
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $VERSION_CODENAME main" >"$dir/apt/sources.list"
private="-o Dir::Etc::SourceList=$dir/apt/sources.list -o Dir::Etc::SourceParts=/dev/null
 -o Dir::State::Lists=$dir/apt/lists -o Dir::Cache=$dir/apt/cache -o Debug::NoLocking=1"
# As root, apt would hand the download to its _apt user, who cannot write to these folders.
[ "$(id -u)" -eq 0 ] && private="$private -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $private update -qq
# apt-get source runs as the caller and unpacks in the current folder.
# shellcheck disable=SC2086
(cd "$dir" && apt-get $private source -qq "$package" >/dev/null 2>&1)
ls -d "$dir/$package"-*/
