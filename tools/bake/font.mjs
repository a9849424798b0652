// The game's one typeface: baked as a font file, and the only one that lettering can use.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const typeface = fileURLToPath(new URL(
    'node_modules/@expo-google-fonts/lilita-one/400Regular/LilitaOne_400Regular.ttf',
    import.meta.url));

export const fontAsset = {
  name: 'Dimbo Regular.ttf',
  recipe: fs.readFileSync(typeface, 'base64'),
  make: file => fs.copyFileSync(typeface, file),
};

// Hides the machine's fonts from the renderer, so that pictures come out the same everywhere.
export function usePrivateFonts(work) {
  const config = path.join(work, 'fonts.conf');
  fs.writeFileSync(config, `<fontconfig><dir>${path.dirname(typeface)}</dir>` +
                           `<cachedir>${path.join(work, 'font-cache')}</cachedir></fontconfig>`);
  process.env.FONTCONFIG_FILE = config;
}
