// Every colour of the game. Each material has four tones: `light` for the side that faces the
// sun, `base`, `dark` for the far side, and `deep` for edges, seams and lettering.
const material = (light, base, dark, deep) => ({light, base, dark, deep});

export const palette = {
  red: material('#ff8f80', '#f4554a', '#cf3538', '#8f2230'),
  orange: material('#ffc46b', '#ff9a2e', '#e8711a', '#a34612'),
  yellow: material('#fff3a3', '#ffd83d', '#f5ae1b', '#b5730f'),
  lime: material('#d9f58a', '#a8de4e', '#7cbf36', '#4c8a25'),
  green: material('#97e36a', '#58bf45', '#35983e', '#1f6636'),
  pine: material('#63c28a', '#339a68', '#227653', '#174f3f'),
  mint: material('#e0faee', '#b1ebd6', '#7fd1b9', '#479c8a'),
  teal: material('#7fe6dc', '#2ec4c0', '#1a97a3', '#116273'),
  sky: material('#e2f6ff', '#a3e0fc', '#62bdf2', '#3889cc'),
  blue: material('#85c8ff', '#3d9af2', '#2870d1', '#1c4691'),
  navy: material('#6674b8', '#46508f', '#323a6e', '#22264d'),
  purple: material('#d2adff', '#a470f0', '#7c4bcf', '#512f91'),
  lilac: material('#f5ecff', '#dfcdf7', '#bfa6e8', '#8f74c2'),
  pink: material('#ffbfdb', '#ff7fb2', '#e8528f', '#a62f66'),
  peach: material('#ffeede', '#ffd3b5', '#f5ae8a', '#c77c5c'),
  cream: material('#fffdf5', '#fff3d6', '#f2dcae', '#c9a673'),
  sand: material('#fff0c2', '#f8dc96', '#e6bb6c', '#b98a48'),
  wood: material('#f2c083', '#db9a57', '#b8743a', '#82491f'),
  walnut: material('#b07a50', '#8a5636', '#693d27', '#45271b'),
  brick: material('#f5997a', '#de6e52', '#b84f3e', '#80332e'),
  mud: material('#a88a5c', '#82653f', '#5f482e', '#403122'),
  stone: material('#e8e3dc', '#c7bfb8', '#9e9596', '#6e6670'),
  steel: material('#f2f7fb', '#c5d3e0', '#8fa3ba', '#5b6c87'),
  slate: material('#7d8599', '#596078', '#3f445c', '#2a2d42'),
  white: material('#ffffff', '#f7fafd', '#d9e4f0', '#a9bbd1'),
  shadow: material('#8a6f9e', '#4a3260', '#332147', '#1f142e'),
};
