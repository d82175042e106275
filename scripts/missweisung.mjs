// SPDX-License-Identifier: GPL-3.0-or-later
// Derives the magnetic model and its check table from the npm package
// magvar 2.2.0:
//   node scripts/missweisung.mjs package/src data/magnetfeld tests/missweisung_magvar.tsv
//
// The model: NOAA's World Magnetic Model 2025 (public domain), degree and
// order 12, Schmidt semi-normalised, in GeographicLib's format for
// MagneticModel, so that GeographicLib reads the very files the program
// builds in:
//   wmm2025.wmm      the metadata, text ("WMMF-1", then KEY VALUE lines)
//   wmm2025.wmm.cof  the 8-byte ID, then two sets of coefficients: the main
//                    field at the epoch (g, h in nT) and its secular
//                    variation (nT per year); each set as N and M (32-bit
//                    integers), the cosine coefficients C[n][m] (g) and the
//                    sine coefficients S[n][m] (h, m >= 1), little-endian
//                    doubles, m by m with n from m to N (column-major).
//
// The check table: the package's own evaluation at sea level for 100 random
// positions and dates within the model's years (a fixed seed, so the table
// stays the same), one line each, TAB-separated:
//   DATUM BREITE LAENGE GERUNDET GENAU
// the date (YYYY-MM-DD, at 0 h UTC), latitude and longitude in degrees with
// four decimals, magvar()'s declination in degrees (east positive) as the
// package rounds it to hundredths, and the same evaluation unrounded (the
// package's rounding helper replaced by the identity before it is loaded).
import { createRequire } from "node:module";
import { writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

const [quelle, ziel, tafel] = process.argv.slice(2);
if (!quelle || !ziel || !tafel) {
    console.error("Aufruf: node missweisung.mjs package/src data/magnetfeld tests/missweisung_magvar.tsv");
    process.exit(2);
}
const laden = createRequire(import.meta.url);
const koeffizienten = laden(resolve(quelle, "WMMCOF2025.js"));
const N = 12;
const ID = "WMM2025A";

// One set of coefficients in GeographicLib's layout.
const satz = (g, h) => {
    const werte = [];
    for (let m = 0; m <= N; ++m)
        for (let n = m; n <= N; ++n) werte.push(g[n][m]);
    for (let m = 1; m <= N; ++m)
        for (let n = m; n <= N; ++n) werte.push(h[n][m]);
    const puffer = Buffer.alloc(8 + 8 * werte.length);
    puffer.writeInt32LE(N, 0);
    puffer.writeInt32LE(N, 4);
    werte.forEach((x, i) => puffer.writeDoubleLE(x + 0, 8 + 8 * i)); // + 0: no negative zero
    return puffer;
};
if (koeffizienten.MODEL_EPOCH !== 2025 || koeffizienten.MODEL_VALID_UNTIL !== 2030)
    throw new Error("unerwartete Modelljahre");
writeFileSync(join(ziel, "wmm2025.wmm.cof"), Buffer.concat([
    Buffer.from(ID, "ascii"),
    satz(koeffizienten.gnmWmm, koeffizienten.hnmWmm),
    satz(koeffizienten.gtnmWmm, koeffizienten.htnmWmm),
]));
writeFileSync(join(ziel, "wmm2025.wmm"), [
    "WMMF-1",
    "# World Magnetic Model 2025 of NOAA's National Centers for Environmental",
    "# Information (public domain), coefficients as the npm package magvar 2.2.0",
    "# ships them; written by scripts/missweisung.sh, layout in scripts/missweisung.mjs.",
    "Name            wmm2025",
    "Description     World Magnetic Model 2025",
    "Radius          6371200",
    "NumModels       1",
    "Epoch           2025",
    "DeltaEpoch      5",
    "MinTime         2025",
    "MaxTime         2030",
    "MinHeight       -1000",
    "MaxHeight       850000",
    "Normalization   Schmidt",
    "ByteOrder       Little",
    `ID              ${ID}`,
    "",
].join("\n"));

// The package twice: as it is, and with its rounding left out.
const pfad = resolve(quelle, "magvar.js");
const gerundet = laden(pfad);
delete laden.cache[pfad];
laden(resolve(quelle, "utils.js")).roundToDecimalPlace = (x) => x;
const genau = laden(pfad);

// mulberry32: small, seeded, the same on every machine.
let zustand = 20251217;
const zufall = () => {
    zustand = (zustand + 0x6d2b79f5) | 0;
    let t = Math.imul(zustand ^ (zustand >>> 15), 1 | zustand);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const vierStellen = (x) => Math.round(x * 1e4) / 1e4;
const anfang = Date.UTC(2025, 0, 1) / 86400000;
const tage = Date.UTC(2030, 0, 1) / 86400000 - anfang;
const zeilen = [];
for (let i = 0; i < 100; ++i) {
    const datum = new Date((anfang + Math.floor(zufall() * tage)) * 86400000);
    const breite = vierStellen((Math.asin(2 * zufall() - 1) * 180) / Math.PI); // even over the sphere
    const laenge = vierStellen(zufall() * 360 - 180);
    zeilen.push([
        datum.toISOString().slice(0, 10), breite.toFixed(4), laenge.toFixed(4),
        gerundet.magvar(breite, laenge, 0, datum).toFixed(2),
        genau.magneticField(breite, laenge, 0, datum).declination.toFixed(9),
    ].join("\t"));
}
writeFileSync(tafel, [
    "# Missweisung (Grad, Ost positiv) aus dem npm-Paket magvar 2.2.0 auf Meereshöhe;",
    "# erzeugt von scripts/missweisung.sh, Aufbau in scripts/missweisung.mjs.",
    "# datum\tbreite\tlaenge\tgerundet\tgenau",
    ...zeilen, "",
].join("\n"));
console.log(`${ziel}: WMM2025, Grad ${N}; ${tafel}: ${zeilen.length} Punkte`);
