// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes the land polygons of a TopoJSON file (world-atlas land-110m.json,
// land-50m.json) into the map's compact ring file, or the borders between
// the countries of countries-50m.json into a file of lines in the same
// format:
//   node scripts/landdaten.mjs land-110m.json data/karte/land-110m.bin
//   node scripts/landdaten.mjs countries-50m.json data/karte/grenzen-50m.bin grenzen
//
// TopoJSON stores each arc as quantized, delta-encoded positions; a ring is a
// list of arc indices (~i for arc i reversed), consecutive arcs sharing their
// end points. world-atlas merged the land on the sphere, so a ring may cross
// the 180° meridian and Antarctica is a ring around the south pole. For the
// flat map each ring's longitudes are unwrapped (no step longer than 180°)
// and shifted by whole turns until its western end lies in [-180, 180): a
// ring crossing the meridian runs on beyond 180°, and the map draws it whole
// by repeating the world east and west. A ring that goes once around a
// pole is marked, and the reader closes it along that pole.
//
// Borders are the arcs that two different countries share (what TopoJSON's
// mesh(topology, countries, (a, b) => a !== b) selects: not the coasts,
// which belong to one country only), each written as an open line,
// unwrapped and shifted like a ring.
//
// File layout, all integers little-endian:
//   8 bytes   "GKLAND1\n"
//   uint16    number of rings
//   per ring: uint8 kind (0 island, 1 around the north pole, 2 around the
//             south pole, 3 an open line), uint16 number of points n, then n times int16
//             longitude and int16 latitude in hundredths of a degree. The
//             closing point of an island is not repeated.
import { readFileSync, writeFileSync } from "node:fs";

const [eingabe, ausgabe, modus] = process.argv.slice(2);
if (!eingabe || !ausgabe || (modus !== undefined && modus !== "grenzen")) {
    console.error("Aufruf: node landdaten.mjs land-110m.json land-110m.bin");
    console.error("        node landdaten.mjs countries-50m.json grenzen-50m.bin grenzen");
    process.exit(2);
}
const topologie = JSON.parse(readFileSync(eingabe, "utf8"));
const [sx, sy] = topologie.transform.scale;
const [tx, ty] = topologie.transform.translate;

const boegen = topologie.arcs.map((bogen) => {
    let x = 0, y = 0;
    return bogen.map(([dx, dy]) => {
        x += dx;
        y += dy;
        return [x * sx + tx, y * sy + ty];
    });
});
const bogen = (i) => (i >= 0 ? boegen[i] : boegen[~i].slice().reverse());

function polygoneVon(geometrie) {
    if (geometrie.type === "GeometryCollection") return geometrie.geometries.flatMap(polygoneVon);
    if (geometrie.type === "Polygon") return [geometrie.arcs];
    if (geometrie.type === "MultiPolygon") return geometrie.arcs;
    return [];
}

const hundertstel = (grad) => Math.round(grad * 100);

// Unwrap: each step takes the shorter way round; then shift the points by
// whole turns so that their western end lies in [-180, 180).
function entrolle(punkte) {
    const entrollt = [punkte[0]];
    for (let k = 1; k < punkte.length; k++) {
        let laenge = punkte[k][0];
        const vorige = entrollt[k - 1][0];
        while (laenge - vorige > 180) laenge -= 360;
        while (laenge - vorige < -180) laenge += 360;
        entrollt.push([laenge, punkte[k][1]]);
    }
    const westen = Math.min(...entrollt.map((p) => p[0]));
    const verschiebung = 360 * Math.ceil((-180 - westen) / 360);
    for (const p of entrollt) p[0] += verschiebung;
    return entrollt;
}

// Quantize, dropping points that fall onto their predecessor.
function quantisiere(punkte) {
    const q = [];
    for (const [l, b] of punkte) {
        const p = [hundertstel(l), hundertstel(b)];
        if (!q.length || q[q.length - 1][0] !== p[0] || q[q.length - 1][1] !== p[1]) q.push(p);
    }
    return q;
}

const ringe = [];
if (modus === "grenzen") {
    const laender = topologie.objects.countries.geometries;
    const nutzer = new Map(); // arc -> the countries that use it
    laender.forEach((land, nummer) => {
        for (const polygon of polygoneVon(land))
            for (const i of polygon.flat()) {
                const index = i >= 0 ? i : ~i;
                if (!nutzer.has(index)) nutzer.set(index, new Set());
                nutzer.get(index).add(nummer);
            }
    });
    for (const [index, laenderDesBogens] of [...nutzer].sort((a, b) => a[0] - b[0])) {
        if (laenderDesBogens.size < 2) continue;
        const q = quantisiere(entrolle(boegen[index]));
        if (q.length >= 2) ringe.push({ art: 3, punkte: q });
    }
}
for (const polygon of modus === "grenzen" ? [] : polygoneVon(topologie.objects.land)) {
    for (const indizes of polygon) {
        const punkte = [];
        for (const i of indizes) {
            const b = bogen(i);
            punkte.push(...(punkte.length ? b.slice(1) : b));
        }
        const entrollt = entrolle(punkte);
        const umlauf = entrollt[entrollt.length - 1][0] - entrollt[0][0];
        let art = 0;
        if (Math.abs(umlauf) > 180) {
            const mittlereBreite = entrollt.reduce((s, p) => s + p[1], 0) / entrollt.length;
            art = mittlereBreite > 0 ? 1 : 2;
        } else {
            entrollt.pop(); // the closing point repeats the first
        }
        const q = quantisiere(entrollt);
        if (art === 0 && q.length > 1 && q[0][0] === q[q.length - 1][0] && q[0][1] === q[q.length - 1][1])
            q.pop();
        if (q.length >= 3) ringe.push({ art, punkte: q });
    }
}

let groesse = 8 + 2;
for (const r of ringe) groesse += 3 + 4 * r.punkte.length;
const puffer = Buffer.alloc(groesse);
let pos = puffer.write("GKLAND1\n", 0, "latin1");
pos = puffer.writeUInt16LE(ringe.length, pos);
for (const r of ringe) {
    pos = puffer.writeUInt8(r.art, pos);
    pos = puffer.writeUInt16LE(r.punkte.length, pos);
    for (const [l, b] of r.punkte) {
        pos = puffer.writeInt16LE(l, pos);
        pos = puffer.writeInt16LE(b, pos);
    }
}
writeFileSync(ausgabe, puffer);
const punkte = ringe.reduce((s, r) => s + r.punkte.length, 0);
console.log(`${ausgabe}: ${ringe.length} ${modus ? "Linien" : "Ringe"}, ${punkte} Punkte, ${groesse} Bytes`);
