#!/bin/sh
# Measures and draws the README's pictures: bench/plot.sh [RUNS], after scripts/test.sh has
# built everything (the native build in build/, the Windows one in build-windows/).
#
#   docs/frame-intervals.png  how the frame intervals spread: the fountain natively and under
#                             Wine, and the clear-only floor, each alone on its own Xvfb
#   docs/cpu.png              CPU seconds per second: the fountain natively and under Wine,
#                             side by side with the two floors measured in the same run
#   docs/draw-cost.png        the emitter's draw per particle, from 100 to 1,000,000 particles
#
# The numbers behind them stay in build/plot-data. Installs gnuplot and Wine when missing.
set -eu
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages gnuplot-nox $WINE_PACKAGES
runs=${1:-3}
data=$PWD/build/plot-data
rm -rf "$data"
mkdir -p "$data"

# Whole-program figures; measure prints a markdown table whose last row holds the medians.
measure() {
    name=$1
    shift
    env FOUNTAIN_INTERVALS="$data/intervals-$name.txt" "$@" build/bench/measure "$runs" \
        >"$data/measure-$name.md"
}
measure native
measure floor_clear FOUNTAIN_PROGRAM="$PWD/build/bench/floor_clear"

# An X server of the script's own for the Wine prefix's first boot and for the benchmark.
xvfb_state="$data/xvfb"
tests/xvfb.sh start "$xvfb_state" >/dev/null
display=":$(cat "$xvfb_state/display")"
export WINEPREFIX="$data/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
DISPLAY=$display wineboot -i >/dev/null 2>&1
measure wine FOUNTAIN_LAUNCHER=/usr/lib/wine/wine64 FOUNTAIN_PROGRAM="$PWD/build-windows/fountain.exe"
wineserver -k
wineserver -w

# The medians' CPU columns: fountain s/s, then its ratios to the scene and clear floors.
median() { grep '^| median' "$data/measure-$1.md" | tr -d ' ' | cut -d'|' -f3-5 | tr '|' ' '; }
{
    echo "# program cpu"
    median native | awk '{ printf "\"fountain\" %s\n\"scene floor\" %f\n\"clear floor\" %f\n",
                                  $1, $1 / $2, $1 / $3 }'
    median wine | awk '{ printf "\"fountain under Wine\" %s\n", $1 }'
} >"$data/cpu.txt"

# The draw benchmark: CPU time per iteration, in milliseconds.
DISPLAY=$display build/bench/fountain_bench \
    --benchmark_filter='BM_EmitterDraw/' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_EmitterDraw\/[0-9]+"/ { split($1, name, "/"); n = name[2] + 0;
             print n, $4 / n * 1000 }' >"$data/draw.txt"
tests/xvfb.sh stop "$xvfb_state"

gnuplot <<EOF
set terminal pngcairo size 900,500 font "sans,11"
set grid

set output "docs/frame-intervals.png"
set title "Frame intervals, each program alone ($runs runs of 10 s)"
set xlabel "interval (ms)"
set ylabel "share of frames"
set xrange [25:60]
set style data histeps
bin(x) = floor(x * 2) / 2.0
stats "$data/intervals-native.txt" nooutput; n1 = STATS_records
stats "$data/intervals-wine.txt" nooutput; n2 = STATS_records
stats "$data/intervals-floor_clear.txt" nooutput; n3 = STATS_records
plot "$data/intervals-native.txt" using (bin(\$1)):(1.0 / n1) smooth frequency lw 2 title "fountain", \
     "$data/intervals-wine.txt" using (bin(\$1)):(1.0 / n2) smooth frequency lw 2 title "fountain under Wine", \
     "$data/intervals-floor_clear.txt" using (bin(\$1)):(1.0 / n3) smooth frequency lw 2 title "clear-only floor"

set output "docs/cpu.png"
set title "CPU seconds per second, all threads (medians of $runs runs)"
unset xlabel
set ylabel "CPU s/s"
set autoscale x
set yrange [0:*]
set style data histograms
set style fill solid 0.7
set boxwidth 0.6
plot "$data/cpu.txt" using 2:xticlabels(1) notitle

set output "docs/draw-cost.png"
set title "Emitter draw, CPU per particle (llvmpipe)"
set xlabel "particles"
set ylabel "µs per particle"
set logscale x
set logscale y
set autoscale
set style data linespoints
plot "$data/draw.txt" using 1:2 lw 2 pt 7 notitle
EOF
echo "drew docs/frame-intervals.png, docs/cpu.png and docs/draw-cost.png"
