// Bakes the sources under resources/ into one flat folder, in parallel and only what changed.
//
//   node tools/bake/bake.mjs OUTPUT_FOLDER [SOURCE_FOLDER]
//
// An asset is {name, recipe, make(file, scratch)}. `recipe` is a string that holds everything the
// result depends on, so an asset is made again exactly when its recipe differs from last time.
import {createHash} from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {fontAsset, usePrivateFonts} from './font.mjs';
import {pictureAsset} from './pictures.mjs';
import {soundAsset} from './sounds.mjs';
import {closeShells} from './run.mjs';
import {Parts} from './svg.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const output = path.resolve(process.argv[2] ?? 'build/resources');
const sources = path.resolve(process.argv[3] ?? path.join(here, '../../resources'));
const work = `${output}.work`;
const ledgerFile = path.join(work, 'ledger.json');

function fail(source, error) {
  console.error(`bake: ${path.relative(process.cwd(), source)}: ${error.message.trim()}`);
  process.exitCode = 1;
}

function filesBelow(folder) {
  return fs.readdirSync(folder, {withFileTypes: true})
      .flatMap(entry => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? filesBelow(file) : [file];
      })
      .sort();
}

// A drawing is one picture, a table lists many assets, a property list is taken as it is.
async function rowsOf(file) {
  const {name, ext, base} = path.parse(file);
  if (ext === '.svg') return [{name: `${name}.png`, svg: fs.readFileSync(file, 'utf8')}];
  if (ext === '.mjs') return (await import(pathToFileURL(file))).default.flat(Infinity);
  if (ext === '.plist') return [{name: base, text: fs.readFileSync(file, 'utf8')}];
  return [];
}

function assetOf(row, parts, source) {
  if (row.svg) return pictureAsset(row.name, parts.complete(row.svg, path.dirname(source)));
  if (row.layers) return soundAsset(row.name, row);
  if (row.text) return {name: row.name, recipe: row.text, make: f => fs.writeFileSync(f, row.text)};
  return row;
}

async function collect() {
  const files = filesBelow(sources);
  const isShared = file => path.basename(file).startsWith('_');
  const parts = new Parts(files.filter(file => isShared(file) && file.endsWith('.svg')));
  const assets = new Map([[fontAsset.name, {...fontAsset, source: here}]]);
  for (const source of files.filter(file => !isShared(file))) {
    try {
      for (const row of await rowsOf(source)) {
        const twin = assets.get(row.name);
        if (twin) throw new Error(`${row.name} is also made by ${twin.source}`);
        assets.set(row.name, {...assetOf(row, parts, source), source});
      }
    } catch (error) {
      fail(source, error);
    }
  }
  return assets;
}

async function makeAll(queue, ledger) {
  const worker = async (_, lane) => {
    const scratch = path.join(work, `lane-${lane}`);
    fs.mkdirSync(scratch, {recursive: true});
    for (let asset; (asset = queue.pop());) {
      try {
        // Made aside and then moved, so that an interrupted bake leaves no half-written file.
        const draft = path.join(scratch, `draft${path.extname(asset.name)}`);
        await asset.make(draft, scratch);
        fs.renameSync(draft, path.join(output, asset.name));
        ledger[asset.name] = asset.digest;
      } catch (error) {
        fail(asset.source, new Error(`${asset.name}: ${error.message}`));
      }
    }
    fs.rmSync(scratch, {recursive: true});
  };
  await Promise.all(os.cpus().map(worker));
}

fs.mkdirSync(output, {recursive: true});
fs.mkdirSync(work, {recursive: true});
usePrivateFonts(work);

const assets = await collect();
const ledger = fs.existsSync(ledgerFile) ? JSON.parse(fs.readFileSync(ledgerFile, 'utf8')) : {};
const present = new Set(fs.readdirSync(output));
const stale = [...assets.values()]
    .map(asset => ({...asset, digest: createHash('sha1').update(asset.recipe).digest('hex')}))
    .filter(({name, digest}) => !present.has(name) || ledger[name] !== digest)
    .sort((a, b) => (a.effort ?? 0) - (b.effort ?? 0));  // The slowest are taken first.
const count = stale.length;

await makeAll(stale, ledger);
closeShells();
if (!process.exitCode) {
  for (const name of present) if (!assets.has(name)) fs.rmSync(path.join(output, name));
}
fs.writeFileSync(ledgerFile, JSON.stringify(ledger));
if (count > 0) console.log(`bake: ${count} of ${assets.size} resources were out of date`);
