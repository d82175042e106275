# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the throughput measurements: zufallspaare N writes N lines of
# twelve texts, whole degrees, minutes and seconds anywhere on the globe,
# the same every run.
zufallspaare() {
    awk -v n="$1" 'BEGIN {
        srand(1)
        for (i = 0; i < n; i++) {
            printf "%d %d %d %d %d %d %d %d %d %d %d %d\n",
                int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
                int(rand() * 179) - 89, int(rand() * 60), int(rand() * 60),
                int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60),
                int(rand() * 359) - 179, int(rand() * 60), int(rand() * 60)
        }
    }'
}
